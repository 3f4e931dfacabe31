-- Last Light, second leg: the Shoals. A reef of living rock drifting in a
-- cold nebula; the nemesis grows its ships here. The Reef itself guards
-- the way on.
function starnode_setup()
  game.newStarnodeGenerator('shoals', 3, 8)
  generator.level = 2
  generator.startingPoints = 0
  generator.density = 0.7

  -- What lives here: the reef's own creatures and the nemesis that farms them.
  generator.addMobGroup('Saucer', 'light', 3)
  generator.addMobGroup('Glob', 'light', 2)
  generator.addMobGroup('Flicker', 'light', 1)
  generator.addMobGroup('Whirligig', 'heavy', 2)
  generator.addMobGroup('Carapace', 'heavy', 1)
  generator.addMobGroup('Flicker', 'swarm', 2)
  generator.addMobGroup('Saucer', 'swarm', 1)
  generator.addMobGroup('Glob', 'swarm', 2)
  generator.addMobGroup('Urchin', 'turret', 2)
  generator.addMobGroup('Puker', 'turret', 1)
  generator.addMobGroup('Anemone', 'turret', 1)
  generator.addMobGroup('Layer', 'mines', 1)
  generator.addMobGroup('Limpet', 'mine', 1)

  generator.setRoomLayer(0)
  generator.addRoom('void', 20)
  generator.addRoom('oceanworld', 20)
  generator.addRoom('iceworld', 10)
  generator.addRoom('nebula', 25)
  generator.addRoom('asteroids', 10)
  generator.addRoom('storm', 10)
  generator.nextRoomLayer()
  generator.addRoom('skirmish', 35)
  generator.addRoom('warband', 15)
  generator.addRoom('swarm', 12)
  generator.addRoom('pickets', 12)
  generator.addRoom('minefield', 6)
  generator.addRoom('graveyard', 6)
  generator.addRoom('derelict', 12)
  generator.addRoom('lifepod', 8)
  generator.addRoom('cache', 8)
  generator.addRoom('trader', 6)
  generator.addRoom('drydock', 5)
  generator.addRoom('quiet', 10)

  generator.placeRoom('start', 0)
  generator.placeRoom('refuge', 3)
  generator.placeRoom('market', 5)
  generator.placeRoom('gate', 8)

  generator.addEndText('THE SHOALS FALL BEHIND')
  generator.addEndText('AHEAD: EDEN')
  generator.addSurvivors()
end
