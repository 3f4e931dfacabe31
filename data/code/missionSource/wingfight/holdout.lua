-- Wingfight 2, Holdout: survival. Pirates from every corner, forever;
-- the stage is won by lasting ninety seconds.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('holdout')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'FINAL EXAM. PIRATES WILL KEEP COMING. YOU WILL KEEP NOT DYING. NINETY SECONDS.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE PAD IN THE MIDDLE MENDS YOUR HULL. THE PIRATES KNOW WHERE IT IS TOO.')
  stage.addMessageToGroup(1, 'stolenrobot', 'SIXTY SECONDS. I AM NOT WORRIED. I AM A ROBOT. WE DO NOT WORRY. MUCH.')
  stage.addMessageToGroup(2, 'stolenrobot', 'THIRTY SECONDS.')
  stage.addMessageToGroup(3, 'stolenrobot', 'TIME. YOU SURVIVED. TRAINING COMPLETE, PILOT. THE REAL WORK STARTS ON THE REDLINE.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 1 then
    return
  end
  if stage.scriptTimerTick("holdout", 90000) == 1 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(3)
    stage.newShakyText('SURVIVED', 3)
    stage.finish()
  elseif stage.scriptTimerTick("thirty", 30000) == 1 then
    local marks = stage.vars.get("marks") + 1
    stage.vars.set("marks", marks)
    if marks <= 2 then
      stage.activateMessageGroup(marks)
    end
  end
end
