-- First Flight 1, Launch: flying. Three beacons to touch, in order.
function init()
  stage.loadMap('launch')
  stage.setMusic('music_theme.ogg', 0)
  stage.waypoint_setbeacon(2, 0)
  stage.waypoint_setbeacon(3, 0)
  stage.vars.set("next", 1)
  stage.addMessageToGroup(0, 'stolenrobot', 'GOOD MORNING PILOT. I AM YOUR FLIGHT INSTRUCTOR. I WAS ALSO, UNTIL RECENTLY, A TOASTER.')
  stage.addMessageToGroup(0, 'stolenrobot', 'YOUR SHIP POINTS AT THE CURSOR. HOLD [' .. stage.controlName('thrust') .. '] TO THRUST TOWARD IT.')
  stage.addMessageToGroup(0, 'stolenrobot', 'FLY TO THE BLINKING BEACON. THE ARROW AT THE EDGE OF THE SCREEN POINTS THE WAY.')
  stage.addMessageToGroup(1, 'stolenrobot', 'ADEQUATE. NOW THE NEXT ONE. TRY [' .. stage.controlName('afterburn') .. '] FOR AFTERBURNER: FASTER, BUT YOU TURN LIKE A FRIDGE.')
  stage.addMessageToGroup(2, 'stolenrobot', 'ONE MORE. SPACE HAS NO BRAKES, SO TURN AWAY AND THRUST TO SLOW DOWN.')
  stage.addMessageToGroup(3, 'stolenrobot', 'FLIGHT CERTIFIED. I AM PRINTING YOUR LICENCE ON A NAPKIN.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local n = stage.vars.get("next")
  if n > 3 then
    return
  end
  local beacon = stage.waypoint_get(n)
  if beacon.on == 1 then
    stage.waypoint_setbeacon(n, 0)
    stage.sfx('confirm.wav', beacon.x, beacon.y, 0.8, 1)
    stage.activateMessageGroup(n)
    stage.vars.set("next", n + 1)
    if n < 3 then
      stage.waypoint_setbeacon(n + 1, 2)
    else
      stage.newShakyText('COURSE COMPLETE', 3)
      stage.finish()
    end
  end
end
