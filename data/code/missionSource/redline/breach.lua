-- Redline: Breach. A wide-awake pirate picket: six raiders and two gun platforms.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('breach')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Archangel here. Welcome to the Redline, where the pirates live and the insurance ends.')
  stage.addMessageToGroup(0, 'archangel', 'Picket ahead: six raiders, two platforms. Thin the raiders first; the platforms cannot chase.')
  stage.addMessageToGroup(1, 'archangel', 'Picket broken. They will have heard that.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(1)
    stage.finish()
  end
end
