-- Redline: Rockrun. A beacon run through a rock maze; ambushes wake as the
-- player passes, and the exit is guarded.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('rockrun')
  stage.setMusic('music_battle.ogg', 0)
  for n = 2, 4 do
    stage.waypoint_setbeacon(n, 0)
  end
  stage.vars.set("next", 1)
  stage.addMessageToGroup(0, 'archangel', 'The only way through is the maze. Follow the beacons and do not stop to admire the rocks.')
  stage.addMessageToGroup(2, 'stolenrobot', 'THE ROCKS HAVE PIRATES IN THEM. I WAS NOT INFORMED.')
  stage.addMessageToGroup(4, 'archangel', 'You are through. I owe you one. Possibly two.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local n = stage.vars.get("next")
  if n > 4 then
    return
  end
  if stage.waypoint_get(n).on == 1 then
    stage.waypoint_setbeacon(n, 0)
    stage.activateMessageGroup(n)
    stage.vars.set("next", n + 1)
    if n < 4 then
      stage.waypoint_setbeacon(n + 1, 2)
    else
      stage.finish()
    end
  end
end
