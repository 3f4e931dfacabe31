-- Last Light: the stage of the ARCHANGEL, keeper of Eden. Like a boss at a
-- gate, its fall ends the battle. But once its hull is down to a quarter it
-- yields: a pilot who then holds fire for ten seconds (the keeper's hull
-- does not drop) ends the battle with the keeper alive, and the epilogue on
-- Eden takes the other road.

function init()
  stage.trackFaction = 3
  stage.setMusic('music_theme_orchestral.ogg', 0)
  stage.callLuaFile('galaxy_battle_setup', 'setup')
  stage.loadMap('galaxy_battle')
  stage.addMessageToGroup(30, 'archangel', 'Enough. I yield. Hold your fire, pilot, and we can both live.')
  stage.addMessageToGroup(30, 'stolenrobot_angry', 'IGNORE IT. FIRE. FIRE. FIRE.')
  stage.addMessageToGroup(31, 'archangel', 'Thank you. Come down to Eden, pilot. We will talk there.')
  stage.activateMessageGroup(0)
  stage.activateMessageGroup(1)
end

-- Frames at 45 a second: ten seconds of held fire.
holdFrames = 450

-- Any wave group beyond the keeper's own host is forced in every 25
-- seconds or as soon as the field is clear.
function nextWave()
  local v = stage.vars
  local wave = v.get('wave')
  if wave >= v.get('wavecount') or stage.isSpawnGroupActivated(wave) == 1 then
    return
  end
  local due = stage.scriptTimerTick('reinforce', 25000) == 1
  if wave == 0 then
    due = stage.scriptTimerTick('settle', 1200) == 1
  elseif stage.countTrackedShips() == 0 then
    due = true
  end
  if due then
    wave = wave + 1
    v.set('wave', wave)
    stage.activateSpawnGroup(wave, 1)
  end
end

function update()
  stage.borders()
  nextWave()
  local v = stage.vars
  if v.get('settled') == 0 and stage.scriptTimerTick('settled', 1000) == 1 then
    v.set('settled', 1)
  end
  if v.get('settled') == 0 or v.get('done') == 1 then
    return
  end
  if stage.bossList.count() == 0 then
    v.set('done', 1)
    stage.finish()
    return
  end
  if v.get('yielded') == 0 then
    if stage.bossHPmax > 0 and stage.bossHP <= stage.bossHPmax * 0.25 then
      v.set('yielded', 1)
      v.set('lasthp', stage.bossHP)
      v.set('held', 0)
      stage.activateMessageGroup(30)
    end
    return
  end
  if stage.bossHP < v.get('lasthp') then
    v.set('lasthp', stage.bossHP)
    v.set('held', 0)
  else
    v.set('held', v.get('held') + 1)
  end
  if v.get('held') >= holdFrames then
    v.set('done', 1)
    stage.activateMessageGroup(31)
    stage.finish()
  end
end
