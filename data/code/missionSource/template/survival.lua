-- Survival: the stage is won by lasting sixty seconds. Place spawners in the
-- map editor with the mode "continual" to keep the pirates coming.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
      stage.loadMap('survival')
  stage.setMusic('music_battle.ogg', 0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.scriptTimerTick("survival", 60000) == 1 then
    stage.vars.set("done", 1)
    stage.newShakyText('SURVIVED', 3)
    stage.finish()
  end
end
