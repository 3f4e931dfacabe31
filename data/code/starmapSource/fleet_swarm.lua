-- A swarm of small, fast attackers (mob group "swarm"), coming in three
-- waves.
function setup()
  local lead = generator.getMobGroup('swarm')
  actor.setShipIcon(string.lower(lead) .. '.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.displayName = 'Swarm'
  actor.portrait = 'stolenrobot'
  actor.addWave(lead, 4, 2, 'null', '', 0)
  actor.addWave(generator.getMobGroup('swarm'), 4, 5, 'null', '', 0)
  actor.addWave(generator.getMobGroup('light'), 2, 9, 'null', '', 0)
  actor.addMessage('MANY SMALL THINGS. KEEP MOVING. THEY HATE THAT.', 'stolenrobot', 0, 1, 0)
  actor.addTerrain('backdrop_' .. generator.starnodeName)
  actor.addTerrain('music_battle.ogg')
end
