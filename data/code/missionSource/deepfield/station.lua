-- Deepfield: Station. A pirate station circles the field with a gun tower
-- on each side; spinners sweep the approaches and bombers drop timed
-- charges once the alarm is raised.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('station')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Their station. The left tower is cannon, the right one fires rockets: it flashes before each one.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE SPINNY THINGS SPIN. THEY ALSO SHOOT WHILE SPINNING. THIS IS THEIR WHOLE PERSONALITY.')
  stage.addMessageToGroup(1, 'archangel', 'Alarm raised. Bombers: their charges count down out loud. Do not be there at zero.')
  stage.addMessageToGroup(2, 'archangel', 'The station is breaking up. Only the flagship left.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local wave = stage.vars.get("wave")
  if wave == 0 and (stage.countTrackedShips() <= 4 or stage.scriptTimerTick("alarm", 40000) == 1) then
    stage.vars.set("wave", 1)
    stage.activateSpawnGroup(1, 0)
    stage.activateMessageGroup(1)
  elseif wave == 1 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("wave", 2)
    stage.activateMessageGroup(2)
    stage.finish()
  end
end
