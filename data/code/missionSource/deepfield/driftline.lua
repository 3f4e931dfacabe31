-- Deepfield: Driftline. Wreckage drifts and settles; saucers wait in it, and
-- a second flight comes when the first is broken.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('driftline')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Welcome to the Deepfield. Mind the wreckage: the crystal shards throw light shots back.')
  stage.addMessageToGroup(0, 'stolenrobot', 'SOME OF THESE ROCKS ARE BOLTED DOWN. I DO NOT KNOW WHO BOLTS DOWN ROCKS.')
  stage.addMessageToGroup(1, 'archangel', 'Second flight inbound from the far side. Saucers never turn: get behind them.')
  stage.addMessageToGroup(2, 'archangel', 'The drift is ours. Onward.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local wave = stage.vars.get("wave")
  if wave == 0 and stage.countTrackedShips() <= 2 and stage.scriptTimerTick("settle", 3000) == 1 then
    stage.vars.set("wave", 1)
    stage.activateSpawnGroup(1, 0)
    stage.activateMessageGroup(1)
  elseif wave == 1 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 1 then
    -- Saucers nobody flew near come out once the rest are gone.
    stage.activateSpawnGroup(0, 1)
  elseif wave == 1 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("wave", 2)
    stage.activateMessageGroup(2)
    stage.finish()
  end
end
