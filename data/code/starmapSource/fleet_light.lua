-- A patrol of the leg's light ships (the mob group "light" of the starmap
-- script): two waves, the second on the heels of the first.
function setup()
  local lead = generator.getMobGroup('light')
  actor.setShipIcon(string.lower(lead) .. '.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.displayName = 'Nemesis patrol'
  actor.portrait = 'stolenrobot'
  actor.addWave(lead, 3, 2, 'null', '', 0)
  actor.addWave(generator.getMobGroup('light'), 2, 6, 'null', '', 0)
  actor.addMessage('PATROL INBOUND. SUGGESTION: EXPLODE THEM FIRST.', 'stolenrobot', 0, 1, 0)
  actor.addTerrain('backdrop_' .. generator.starnodeName)
  actor.addTerrain('music_battle.ogg')
end
