-- First Flight 9, Gravity: a gravity well in the middle of the arena pulls
-- ships and shots alike.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('gravity')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'THAT SWIRL IS A GRAVITY WELL. IT PULLS SHIPS. IT PULLS SHOTS. IT WOULD PULL ME IF I LET IT.')
  stage.addMessageToGroup(0, 'stolenrobot', 'INSIDE THE PULL, FRIENDLY SHOTS CAN HIT FRIENDS AND SHIPS THAT BUMP GET HURT. SKIM THE EDGE.')
  stage.addMessageToGroup(0, 'stolenrobot', 'A PILOT WHO CURVES HER SHOTS AROUND A WELL IS A PILOT I WOULD NOT ARGUE WITH.')
  stage.addMessageToGroup(1, 'stolenrobot', 'ALL CLEAR. THE WELL KEEPS THE WRECKAGE. IT COLLECTS.')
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
