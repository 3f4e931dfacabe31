-- Bossrush: Archangel. A warship ringed by turrets and shields, a wheel of beams turning round it.
function init()
  stage.trackFaction = 3
  stage.addBoss('archangel')
  stage.loadMap('archangel')
  stage.setMusic('music_theme_orchestral.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'THAT IS THE ARCHANGEL. NOT OUR ARCHANGEL. THE OTHER ONE. THE BAD ONE.')
  stage.addMessageToGroup(0, 'archangel', 'Its shields keep it out of reach. Break them, then its turrets, then it.')
  stage.addMessageToGroup(1, 'stolenrobot', 'THE ARCHANGEL HAS FALLEN. THE PODS ARE SAFE.')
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
