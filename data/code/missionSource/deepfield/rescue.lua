-- Deepfield: Rescue. Three derelicts of Archangel wing drift dead in the
-- field: fly into each one to jump-start it. The cryopods by the start
-- shield whoever comes near them. Pirates come to finish the job.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('rescue')
  stage.setMusic('music_battle.ogg', 0)
  for n = 2, 3 do
    stage.waypoint_setbeacon(n, 0)
  end
  stage.waypoint_setbeacon(1, 2)
  stage.vars.set("next", 1)
  stage.addMessageToGroup(0, 'archangel', 'Three of my wing went dark here. Their ships are dead, not them. Bump each one to jump-start it.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE PODS BY THE START ARE FULL OF SLEEPING PILOTS. THEIR BEAMS SHIELD YOU. DO NOT LET THEM BREAK.')
  stage.addMessageToGroup(1, 'archangel', 'One awake. The next is south-east.')
  stage.addMessageToGroup(2, 'archangel', 'Two. The last is deep in their lines. Pirates are coming.')
  stage.addMessageToGroup(3, 'archangel', 'All three awake. Now clear them out, together.')
  stage.addMessageToGroup(4, 'archangel', 'Everyone is coming home. Thank you.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local n = stage.vars.get("next")
  if n <= 3 and stage.waypoint_get(n).on == 1 then
    stage.waypoint_setbeacon(n, 0)
    stage.activateMessageGroup(n)
    stage.vars.set("next", n + 1)
    if n < 3 then
      stage.waypoint_setbeacon(n + 1, 2)
      stage.activateSpawnGroup(n, 0)
    end
  end
  if n > 3 and stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(4)
    stage.finish()
  end
end
