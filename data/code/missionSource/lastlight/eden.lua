-- Last Light, last leg: Eden. The garden world the warbrain promised, ringed
-- by nemesis colonies, and the ARCHANGEL that keeps it. Below the throne a
-- hidden lane leads away, for a pilot who leaves the keeper alive.
function starnode_setup()
  game.newStarnodeGenerator('eden', 3, 9)
  generator.level = 3
  generator.startingPoints = 0
  generator.density = 0.7

  -- The nemesis at home: its network, its wardens and its capital ships.
  generator.addMobGroup('Node', 'light', 2)
  generator.addMobGroup('Saucer', 'light', 2)
  generator.addMobGroup('Harrier', 'light', 2)
  generator.addMobGroup('Carapace', 'heavy', 2)
  generator.addMobGroup('Galleon', 'heavy', 1)
  generator.addMobGroup('Whirligig', 'heavy', 1)
  generator.addMobGroup('Harrier', 'swarm', 2)
  generator.addMobGroup('Saucer', 'swarm', 1)
  generator.addMobGroup('Charge', 'swarm', 2)
  generator.addMobGroup('Dart', 'swarm', 1)
  generator.addMobGroup('Warden', 'turret', 2)
  generator.addMobGroup('Hover', 'turret', 1)
  generator.addMobGroup('Crystal', 'turret', 1)
  generator.addMobGroup('Layer', 'mines', 1)
  generator.addMobGroup('Limpet', 'mine', 1)

  generator.setRoomLayer(0)
  generator.addRoom('void', 15)
  generator.addRoom('gardenworld', 25)
  generator.addRoom('oceanworld', 10)
  generator.addRoom('nebula', 15)
  generator.addRoom('blackstar', 8)
  generator.addRoom('storm', 8)
  generator.nextRoomLayer()
  generator.addRoom('skirmish', 30)
  generator.addRoom('warband', 22)
  generator.addRoom('swarm', 10)
  generator.addRoom('pickets', 12)
  generator.addRoom('colony', 12)
  generator.addRoom('graveyard', 5)
  generator.addRoom('derelict', 10)
  generator.addRoom('lifepod', 6)
  generator.addRoom('cache', 8)
  generator.addRoom('drydock', 5)
  generator.addRoom('quiet', 6)

  generator.placeRoom('start', 0)
  generator.placeRoom('refuge', 3)
  generator.placeRoom('market', 5)
  generator.placeRoom('throne', 8)
  generator.placeRoom('escape', 9)

  generator.addSurvivors()
end
