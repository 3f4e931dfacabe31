-- Redline: Undertow. Two gravity wells, and pirates who know the currents.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('undertow')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Two wells in this pocket. The pirates slingshot around them; you can too.')
  stage.addMessageToGroup(1, 'archangel', 'Reinforcements, straight down the current. Here they come.')
  stage.addMessageToGroup(2, 'archangel', 'Pocket clear.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("called") == 0 and stage.countTrackedShips() <= 2 then
    stage.vars.set("called", 1)
    stage.activateSpawnGroup(1, 0)
    stage.activateMessageGroup(1)
  end
  if stage.vars.get("called") == 1 and stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(2)
    stage.finish()
  end
end
