-- First Flight 6, Beacons: waypoints and beacons. A run down a long lane, one
-- beacon at a time; pirates wake as the player passes their nests.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('beacons')
  stage.setMusic('music_battle.ogg', 0)
  for n = 2, 4 do
    stage.waypoint_setbeacon(n, 0)
  end
  stage.vars.set("next", 1)
  stage.addMessageToGroup(0, 'stolenrobot', 'A LONG LANE TODAY. TOUCH EACH BEACON IN TURN. BLINKING ARROWS POINT AT THE NEXT ONE.')
  stage.addMessageToGroup(0, 'stolenrobot', 'RED MARKS ON THE EDGE ARE PIRATES. THE SMALL ROUND SCREEN TOP LEFT IS YOUR RADAR.')
  stage.addMessageToGroup(1, 'stolenrobot', 'SOMETHING WOKE UP BEHIND THOSE ROCKS. YOU DO NOT HAVE TO FIGHT. YOU MAY WANT TO.')
  stage.addMessageToGroup(2, 'stolenrobot', 'HALFWAY. THE PIRATES HAVE NOTICED YOU. THIS IS WHAT FAME FEELS LIKE.')
  stage.addMessageToGroup(3, 'stolenrobot', 'A GUN PLATFORM GUARDS THE LAST BEACON. GO AROUND OR THROUGH.')
  stage.addMessageToGroup(4, 'stolenrobot', 'END OF THE LANE. NAVIGATION: PASSED. SIGHTSEEING: ALSO PASSED.')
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
