-- The Reef, the oldest living thing in the Shoals, grown round the gate to
-- Eden with everything that lives on it. Fought on the stage "galaxy_boss".
function setup()
  actor.setShipIcon('reef.png')
  actor.scale = 0.3
  actor.rot = -90
  actor.displayName = 'THE REEF'
  actor.portrait = 'nemesis'
  actor.randomizePlacement = 0
  actor.x = 1
  actor.y = -1
  actor.addWave('Reef', 1, 1, 'null', 'boss_reef', 0)
  wave.spawnmode = 2
  wave.tilex = 13
  wave.tiley = 8
  actor.addWave('Anemone', 4, 1, 'null', 'anemone', 0)
  wave.spawnmode = 2
  wave.tilex = 13
  wave.tiley = 7
  actor.addWave('Puker', 2, 1, 'null', 'turret', 0)
  wave.spawnmode = 2
  wave.tilex = 13
  wave.tiley = 9
  actor.addWave('Oyster', 2, 1, 'null', 'boss_reef_oyster', 0)
  wave.spawnmode = 2
  wave.tilex = 12
  wave.tiley = 8
  actor.addWave('Glob', 4, 10, 'null', '', 0)
  actor.addMessage('THE REEF. IT IS LARGE. IT IS ALIVE. IT IS IN THE WAY.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('...small...warm...things...leave...the...deep...alone...', 'nemesis', 0, 1, 0)
  actor.addMessage('STRIP WHAT GROWS ON IT FIRST. THEN STRIP IT.', 'stolenrobot', 0, 1, 0)
  actor.addTerrain('boss_reef')
  -- The convoy comes out of the gate at the far side of the field.
  actor.addTerrain('gatex_-6')
  actor.addTerrain('battlescript_boss')
  actor.addTerrain('backdrop_shoals')
  actor.addTerrain('music_theme.ogg')
end
