-- Deepfield: Flagship. The pirates' capital ship ploughs through the field
-- with its torpedoes and escorts, a black hole to one side; reinforcements
-- come as its armour falls.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.addBoss('Galleon')
  stage.loadMap('flagship')
  stage.setMusic('music_theme_orchestral.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'The flagship. Its torpedoes run straight: watch for the warning marker and slip aside.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THERE IS A BLACK HOLE ON THE LEFT. I RECOMMEND THE RIGHT.')
  stage.addMessageToGroup(1, 'archangel', 'It is calling its escorts home. Here they come.')
  stage.addMessageToGroup(2, 'archangel', 'Shield drones and skippers, the last of them.')
  stage.addMessageToGroup(3, 'archangel', 'The flagship is down. The Deepfield is ours. Pilot, come home.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local wave = stage.vars.get("wave")
  local hurt = stage.bossHPmax > 0 and stage.bossHP < stage.bossHPmax * 0.6
  if wave == 0 and (hurt or stage.countTrackedShips() <= 2) then
    stage.vars.set("wave", 1)
    stage.activateSpawnGroup(1, 0)
    stage.activateMessageGroup(1)
  elseif wave == 1 and (stage.bossHP < stage.bossHPmax * 0.3 or stage.countTrackedShips() <= 1) then
    stage.vars.set("wave", 2)
    stage.activateSpawnGroup(2, 0)
    stage.activateMessageGroup(2)
  elseif wave == 2 and stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(3)
    stage.newShakyText('FLAGSHIP DESTROYED', 3)
    stage.finish()
  end
end
