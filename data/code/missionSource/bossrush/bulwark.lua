-- Bossrush: Bulwark. The pirates' walking fortress: hit it hard and it blinks away, leaving raiders behind.
function init()
  stage.trackFaction = 3
  stage.addBoss('bulwark')
  stage.loadMap('bulwark')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'THE BULWARK. EVERY HEAVY HIT SENDS IT ACROSS THE ARENA. EVERY JUMP LEAVES FRIENDS BEHIND.')
  stage.addMessageToGroup(0, 'archangel', 'Stay off its nose, pilot. That shotgun only fires straight ahead.')
  stage.addMessageToGroup(1, 'stolenrobot', 'NEMISIS BULWARK CRUMBLED. ONE DOWN.')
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
