-- Redline: Siege. A fort of gun platforms inside a rock wall, raiders out
-- front; breaking the front brings the garrison out.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('siege')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Their fort. Five platforms behind rock, raiders in front. The gate is on the left side.')
  stage.addMessageToGroup(1, 'archangel', 'The garrison is scrambling. Expect company from the north as well.')
  stage.addMessageToGroup(2, 'archangel', 'The fort is silent. Fly home through the gate you made.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("called") == 0 and stage.countTrackedShips() <= 4 then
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
