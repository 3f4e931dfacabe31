-- First Flight 8, Rockfield: terrain. Asteroid slabs shove ships away, dust
-- drags at them, and the pirates have dug gun platforms into the field.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('rockfield')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'AN ASTEROID FIELD. ROCK IS HARD. FLYING INTO IT IS A LESSON YOU ONLY NEED ONCE.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE BROWN HAZE IS DUST. IT SLOWS EVERYTHING INSIDE IT, YOU AND THE PIRATES ALIKE.')
  stage.addMessageToGroup(0, 'stolenrobot', 'GUN PLATFORMS SIT BEHIND THE ROCKS. USE THE ROCKS THE SAME WAY.')
  stage.addMessageToGroup(1, 'stolenrobot', 'FIELD CLEAR. THE ROCKS REMAIN UNDEFEATED.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(1)
    stage.finish()
  end
end
