-- First Flight 5, Salvage: items. Repair kits and ability points to pick up,
-- while a pair of raiders argue over them.
salvage = {}

function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('salvage')
  stage.setMusic('music_battle.ogg', 0)
  local spots = { 1, 2, 3 }
  for i, wp in ipairs(spots) do
    local w = stage.waypoint_get(wp)
    stage.create_item('heal', w.x - 40, w.y)
    table.insert(salvage, item)
    stage.create_item('abilitypoint', w.x + 40, w.y)
    table.insert(salvage, item)
  end
  stage.addMessageToGroup(0, 'stolenrobot', 'A FREIGHTER SPILLED ITS CARGO HERE. FINDERS KEEPERS IS AN OFFICIAL LAW OF SPACE.')
  stage.addMessageToGroup(0, 'stolenrobot', 'FLY NEAR AN ITEM AND YOUR SHIP REELS IT IN. RED CROSSES MEND ARMOUR. BLUE SPARKS ARE ABILITY POINTS.')
  stage.addMessageToGroup(0, 'stolenrobot', 'WRECKED SHIPS DROP POINTS TOO. POINTS BUY PARTS IN THE HANGAR. COLLECT EVERYTHING.')
  stage.addMessageToGroup(1, 'stolenrobot', 'CARGO SECURED. I HAVE ALREADY SPENT YOUR SHARE.')
  stage.activateMessageGroup(0)
end

function salvageLeft()
  local left = 0
  for i, it in ipairs(salvage) do
    if it.link == 1 then
      left = left + 1
    end
  end
  return left
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and salvageLeft() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(1)
    stage.finish()
  end
end
