-- Minelayers (mob group "mines") sowing a node with mines (mob group
-- "mine"), among drifting rock.
function setup()
  local lead = generator.getMobGroup('mines')
  actor.setShipIcon(string.lower(lead) .. '.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.displayName = 'Minelayers'
  actor.portrait = 'stolenrobot'
  actor.addWave(generator.getMobGroup('mine'), 6, 1, 'null', '', 0)
  actor.addWave(lead, 2, 4, 'null', '', 0)
  actor.addWave(generator.getMobGroup('light'), 2, 8, 'null', '', 0)
  actor.addMessage('MINES. DO NOT TOUCH THE MINES. THIS ADVICE IS FREE.', 'stolenrobot', 0, 1, 0)
  actor.addTerrain('backdrop_' .. generator.starnodeName)
  actor.addTerrain('terrain_rock')
  actor.addTerrain('music_battle.ogg')
end
