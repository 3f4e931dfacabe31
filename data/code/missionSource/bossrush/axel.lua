-- Bossrush: Axel. A hub ringed by spokes; break the spokes and its great beam wakes.
function init()
  stage.trackFaction = 3
  stage.addBoss('axel')
  stage.loadMap('axel')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'AXEL. EIGHT SPOKES, ONE BEAM, NO SENSE OF HUMOUR.')
  stage.addMessageToGroup(0, 'archangel', 'Its spokes hold the ring. With five gone the beam comes; with none left it calls more.')
  stage.addMessageToGroup(1, 'stolenrobot', 'AXEL IS SCRAP. ITS SPOKES FIGHT ON ALONE.')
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
