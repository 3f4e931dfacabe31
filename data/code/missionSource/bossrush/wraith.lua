-- Bossrush: Wraith. A cloaked hunter that fights unseen until it is hurt, then leaves copies of itself.
function init()
  stage.trackFaction = 3
  stage.addBoss('wraith')
  stage.loadMap('wraith')
  stage.setMusic('music_theme.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'SOMETHING IS OUT THERE. MY SENSORS SAY NOTHING. MY SENSORS ARE LYING.')
  stage.addMessageToGroup(0, 'archangel', 'Hurt it and the cloak fails. Its copies fade the moment it dies.')
  stage.addMessageToGroup(1, 'stolenrobot', 'THE WRAITH IS GONE, AND ALL ITS SHADOWS WITH IT.')
  stage.activateMessageGroup(0)
end

-- Once the stage has settled, the fall of the boss ends it.
function update()
  stage.borders()
  if stage.vars.get("settle") == 0 and stage.scriptTimerTick("settle", 1000) == 1 then
    stage.vars.set("settle", 1)
  end
  if stage.vars.get("settle") == 1 and stage.vars.get("done") == 0 and stage.bossList.count() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(1)
    stage.finish()
  end
end
