-- Redline: Crossfire. Six gun platforms in a ring, raiders pouring through the gaps.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('crossfire')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'A ring of gun platforms with you at the bottom of it. Raiders will come through the gaps.')
  stage.addMessageToGroup(0, 'stolenrobot', 'STANDING STILL IN A CROSSFIRE IS A POPULAR WAY TO STOP STANDING.')
  stage.addMessageToGroup(1, 'archangel', 'Ring cleared. Nicely done.')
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
