-- Gun platforms (mob group "turret") holding a node, and a patrol that
-- comes to their aid.
function setup()
  local lead = generator.getMobGroup('turret')
  actor.setShipIcon(string.lower(lead) .. '.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.displayName = 'Picket platforms'
  actor.portrait = 'stolenrobot'
  actor.addWave(lead, 2, 1, 'null', '', 0)
  actor.addWave(generator.getMobGroup('turret'), 1, 3, 'null', '', 0)
  actor.addWave(generator.getMobGroup('light'), 3, 7, 'null', '', 0)
  actor.addMessage('PICKET PLATFORMS. THEY DO NOT MOVE. CONSIDER NOT BEING WHERE THEY ARE AIMING.', 'stolenrobot', 0, 1, 0)
  actor.addTerrain('backdrop_' .. generator.starnodeName)
  actor.addTerrain('music_battle.ogg')
end
