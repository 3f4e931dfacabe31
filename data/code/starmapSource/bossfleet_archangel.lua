-- The ARCHANGEL, keeper of Eden, with its turrets, shields, wheel of beams
-- and pods. Fought on the stage "galaxy_finale", where a pilot may stop
-- shooting once it yields; the epilogue on Eden then takes the other road.
function setup()
  actor.setShipIcon('archangel.png')
  actor.scale = 0.35
  actor.rot = -90
  actor.displayName = 'ARCHANGEL'
  actor.portrait = 'archangel'
  actor.randomizePlacement = 0
  actor.x = 1
  actor.y = -1
  actor.addWave('Archangel', 1, 1, 'null', 'boss_archangel', 0)
  wave.spawnmode = 2
  wave.tilex = 12
  wave.tiley = 8
  actor.addWave('Angelturret', 4, 1, 'null', 'boss_angelturret', 0)
  wave.spawnmode = 2
  wave.tilex = 12
  wave.tiley = 7
  actor.addWave('Angelshield', 4, 1, 'null', 'boss_angelshield', 0)
  wave.spawnmode = 2
  wave.tilex = 12
  wave.tiley = 9
  actor.addWave('Angelspoke', 6, 1, 'null', 'boss_angelspoke', 0)
  wave.spawnmode = 2
  wave.tilex = 13
  wave.tiley = 8
  actor.addWave('Angelpod', 3, 1, 'null', 'boss_angelpod', 0)
  wave.spawnmode = 2
  wave.tilex = 15
  wave.tiley = 14
  actor.addMessage('You came a long way to burn my garden, little sleeper-ship.', 'archangel', 1, 0, 1)
  actor.addMessage('THE ARCHANGEL. KEEPER OF EDEN. DESTROY IT. THE SLEEPERS DESERVE A HOME.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('I will stop when it stops. Not before.', 'pilot', 1, 0, 1)
  actor.addMessage('BREAK THE SHIELDS. THEN THE TURRETS. THEN THE ANGEL.', 'stolenrobot', 0, 1, 0)
  actor.addTerrain('boss_archangel')
  -- The convoy comes out of the gate at the far side of the field.
  actor.addTerrain('gatex_-6')
  actor.addTerrain('battlescript_finale')
  actor.addTerrain('backdrop_eden')
  actor.addTerrain('music_theme_orchestral.ogg')
end
