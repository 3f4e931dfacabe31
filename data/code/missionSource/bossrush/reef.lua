-- Bossrush: Reef. A living boss grown over with anemones, pukers, urchins and oysters.
function init()
  stage.trackFaction = 3
  stage.addBoss('reef')
  stage.loadMap('reef')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'A REEF. IT IS ALIVE. IT IS ANGRY. IT IS COVERED IN THINGS THAT ARE ALSO ANGRY.')
  stage.addMessageToGroup(0, 'archangel', 'Its parts take most of every hit. Strip them first. When it pulls them in, a bloom is coming.')
  stage.addMessageToGroup(1, 'stolenrobot', 'THE REEF IS QUIET.')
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
