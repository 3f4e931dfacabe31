-- Deepfield: Minefield. A beacon lane through creeping mines and drums of
-- loose ordnance; minelayers wake as the player passes. Reach the far end.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('minefield')
  stage.setMusic('music_battle.ogg', 0)
  for n = 2, 4 do
    stage.waypoint_setbeacon(n, 0)
  end
  stage.vars.set("next", 1)
  stage.addMessageToGroup(0, 'archangel', 'The only way on is through their minefield. The mines creep toward you once you are close. Keep moving.')
  stage.addMessageToGroup(1, 'stolenrobot', 'THE ORANGE DRUMS ARE FULL OF BANG. SHOOTING THEM NEAR A MINE IS A LEGITIMATE STRATEGY.')
  stage.addMessageToGroup(2, 'archangel', 'Minelayers. They are laying the lane shut behind you.')
  stage.addMessageToGroup(4, 'archangel', 'Through. Nobody else has ever flown that lane twice.')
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
