-- The Bulwark, the scavengers' walking fortress, parked on the gate out of
-- the Cinders with its raiders. Fought on the stage "galaxy_boss".
function setup()
  actor.setShipIcon('bulwark.png')
  actor.scale = 0.4
  actor.rot = -90
  actor.displayName = 'THE BULWARK'
  actor.portrait = 'warlord'
  actor.randomizePlacement = 0
  actor.x = 1
  actor.y = -1
  actor.addWave('Bulwark', 1, 1, 'null', 'boss_bulwark', 0)
  wave.spawnmode = 2
  wave.tilex = 13
  wave.tiley = 8
  actor.addWave('Raider', 1, 1, 'null', '', 0)
  wave.spawnmode = 2
  wave.tilex = 13
  wave.tiley = 5
  actor.addWave('Raider', 1, 1, 'null', '', 0)
  wave.spawnmode = 2
  wave.tilex = 13
  wave.tiley = 11
  actor.addWave('Harrier', 3, 12, 'null', '', 0)
  actor.addMessage('This gate is ours, convoy. Everything that passes pays. You look like you will pay in parts.', 'warlord', 1, 0, 1)
  actor.addMessage('THE BULWARK. SCAVENGER FORTRESS. EVERY HEAVY HIT SENDS IT ACROSS THE FIELD. KEEP HITTING.', 'stolenrobot', 0, 1, 0)
  actor.addMessage('You will not take the gate. Nobody takes the gate.', 'warlord', 0, 1, 0)
  actor.addTerrain('boss_bulwark')
  -- The convoy comes out of the gate at the far side of the field.
  actor.addTerrain('gatex_-6')
  actor.addTerrain('battlescript_boss')
  actor.addTerrain('backdrop_cinders')
  actor.addTerrain('music_theme.ogg')
end
