-- First Flight 10, Wingmen: a stage with allies. Three friendly raiders fly
-- with the player against a pirate push; a repair pad waits at home.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('wingmen')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Archangel to the new pilot. My wing flies with you today. The raiders beside you are ours, whatever the paint says.')
  stage.addMessageToGroup(0, 'stolenrobot', 'YOUR SHOTS PASS THROUGH FRIENDS. YOUR HULL DOES NOT. MIND THE GAPS.')
  stage.addMessageToGroup(0, 'archangel', 'Hurt? Rest on the green pad behind us. It patches hulls, slowly.')
  stage.addMessageToGroup(1, 'archangel', 'Skimmers on the flank. Stay close to the wing.')
  stage.addMessageToGroup(2, 'archangel', 'That is the lot. Good flying. Buy the robot a drink; it cannot drink, which makes it cheap.')
  stage.activateMessageGroup(0)
  stage.vars.set("flank", 0)
end

function update()
  stage.borders()
  if stage.vars.get("flank") == 0 and stage.countTrackedShips() <= 3 then
    stage.vars.set("flank", 1)
    stage.activateSpawnGroup(1, 0)
    stage.activateMessageGroup(1)
  end
  if stage.vars.get("flank") == 1 and stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(2)
    stage.finish()
  end
end
