-- Bossrush: Dodongo. A fortress sitting in its own gravity well, guarded by peons and bubble nodes.
function init()
  stage.trackFaction = 3
  stage.addBoss('dodongo')
  stage.loadMap('dodongo')
  stage.setMusic('music_theme_orchestral.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'THE DODONGO. IT DOES NOT MOVE. IT DOES NOT NEED TO. YOU WILL COME TO IT.')
  stage.addMessageToGroup(0, 'archangel', 'Fight the pull, thin its guard, and watch for the caution mark before each ring.')
  stage.addMessageToGroup(1, 'stolenrobot', 'THE NETWORK IS DOWN. GOOD WORK.')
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
