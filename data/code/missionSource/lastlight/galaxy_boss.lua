-- Last Light: the stage of a boss at a leg's gate. The boss and its guard
-- are on the field from the start (the starmap writes them as ships made at
-- load); any further wave group is forced in every 25 seconds or as soon
-- as the field is clear. The fall of the boss ends the battle.

function init()
  stage.trackFaction = 3
  stage.setMusic('music_theme.ogg', 0)
  stage.callLuaFile('galaxy_battle_setup', 'setup')
  stage.loadMap('galaxy_battle')
  stage.activateMessageGroup(0)
  stage.activateMessageGroup(1)
end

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
    stage.activateMessageGroup(wave + 1)
  end
end

function update()
  stage.borders()
  nextWave()
  local v = stage.vars
  if v.get('settled') == 0 and stage.scriptTimerTick('settled', 1000) == 1 then
    v.set('settled', 1)
  end
  if v.get('settled') == 1 and v.get('done') == 0 and stage.bossList.count() == 0 then
    v.set('done', 1)
    stage.finish()
  end
end
