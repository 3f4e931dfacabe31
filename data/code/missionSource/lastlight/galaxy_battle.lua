-- Last Light: the stage of every campaign battle. Before the battle the
-- starmap writes its map (galaxy_battle.map: the gate where the players
-- start, a spawner per wave, the backdrop and terrain of the node) and its
-- setup (galaxy_battle_setup.lua: level, music, bosses, the number of wave
-- groups and the messages). The map stores every spawner as finished (-1,
-- kept in the file as the byte 255), so no group comes by itself: the
-- groups are forced in one after another, each once the field is clear.

function init()
  stage.trackFaction = 3
  stage.setMusic('music_battle.ogg', 0)
  stage.callLuaFile('galaxy_battle_setup', 'setup')
  stage.loadMap('galaxy_battle')
  -- Group 0 holds the fleet's lines, group 1 the enemies' warnings.
  stage.activateMessageGroup(0)
  stage.activateMessageGroup(1)
end

-- Forces the next wave group in once the last one has finished arriving and
-- every tracked enemy is gone (the first after a short settling pause).
function nextWave()
  local v = stage.vars
  local wave = v.get('wave')
  if wave >= v.get('wavecount') then
    return
  end
  if wave == 0 then
    if stage.scriptTimerTick('settle', 1200) == 0 then
      return
    end
  elseif stage.isSpawnGroupActivated(wave) == 1 or stage.countTrackedShips() > 0 then
    return
  end
  wave = wave + 1
  v.set('wave', wave)
  stage.activateSpawnGroup(wave, 1)
  stage.activateMessageGroup(wave + 1)
end

function update()
  stage.borders()
  nextWave()
  local v = stage.vars
  if v.get('done') == 0 and v.get('wave') >= v.get('wavecount') and
      stage.isSpawnGroupActivated(v.get('wave')) == 0 and stage.countTrackedShips() == 0 then
    v.set('done', 1)
    stage.finish()
  end
end
