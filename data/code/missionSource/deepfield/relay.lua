-- Deepfield: Relay. The pirates' claim beacon counts down while a pilot
-- holds beside it; strafing platforms guard it. Lighting the three old relay
-- switches together brings down a supply drop.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('relay')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'That spire is a pirate claim beacon. Sit beside it for five seconds and it is ours.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE OLD RELAYS STILL WORK. HIT ALL THREE QUICKLY AND SOMETHING NICE MAY HAPPEN.')
  stage.addMessageToGroup(1, 'stolenrobot', 'RELAYS LIT. SUPPLIES INBOUND. YOU ARE WELCOME.')
  stage.addMessageToGroup(2, 'archangel', 'They know we are here. Raiders from the east.')
  stage.addMessageToGroup(3, 'archangel', 'The claim is ours, the platforms are scrap. Good work.')
  stage.activateMessageGroup(0)
end

-- 1 when every relay switch is lit at once.
function relaysLit()
  local lit = 0
  local seen = 0
  for n = 0, stage.countTrackedShips() - 1 do
    if stage.getTrackedShip(n) == 1 and ship.name == 'Relay' then
      seen = seen + 1
      if ship.controller.vars.get('active') == 1 then lit = lit + 1 end
    end
  end
  return seen > 0 and lit == seen
end

function update()
  stage.borders()
  if stage.vars.get("tracked") == 0 then
    stage.vars.set("tracked", 1)
    stage.trackShipName('Relay')
  end
  if stage.vars.get("supplies") == 0 and relaysLit() then
    stage.vars.set("supplies", 1)
    stage.activateMessageGroup(1)
    stage.create_item('heal', -600, 0)
    stage.create_item('heal', 600, 0)
    stage.create_item('abilitypoint', 0, 0)
  end
  -- Pirates left: everything tracked but the three relays.
  local pirates = 0
  for n = 0, stage.countTrackedShips() - 1 do
    if stage.getTrackedShip(n) == 1 and ship.name ~= 'Relay' then pirates = pirates + 1 end
  end
  local wave = stage.vars.get("wave")
  if wave == 0 and pirates <= 3 then
    stage.vars.set("wave", 1)
    stage.activateSpawnGroup(1, 0)
    stage.activateMessageGroup(2)
  elseif wave == 1 and pirates == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("wave", 2)
    stage.activateMessageGroup(3)
    stage.finish()
  end
end
