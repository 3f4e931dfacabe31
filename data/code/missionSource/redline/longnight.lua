-- Redline: Long Night. Survival: pirates from four corners and a gun platform
-- now and then, with a well in the middle; last two minutes.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('longnight')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'We are cut off. Help is two minutes out. Stay alive until then.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE PAD ON THE LEFT MENDS HULLS. THE WELL IN THE MIDDLE DOES THE OPPOSITE.')
  stage.addMessageToGroup(1, 'archangel', 'Ninety seconds.')
  stage.addMessageToGroup(2, 'archangel', 'One minute. Keep moving.')
  stage.addMessageToGroup(3, 'archangel', 'Thirty seconds. Nearly there.')
  stage.addMessageToGroup(4, 'archangel', 'Help has arrived. The night is over, pilot.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 1 then
    return
  end
  if stage.scriptTimerTick("longnight", 120000) == 1 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(4)
    stage.newShakyText('SURVIVED', 3)
    stage.finish()
  elseif stage.scriptTimerTick("thirty", 30000) == 1 then
    local marks = stage.vars.get("marks") + 1
    stage.vars.set("marks", marks)
    if marks <= 3 then
      stage.activateMessageGroup(marks)
    end
  end
end
