-- Last Light, first leg: the Cinders. The burned edge of the home system,
-- full of wrecks, scavengers and nemesis pickets. The Bulwark sits on the
-- only gate out.
function starnode_setup()
  game.newStarnodeGenerator('cinders', 2, 7)
  generator.level = 1
  generator.startingPoints = 150
  generator.density = 0.8

  -- What flies here: scavenger gangs and the first nemesis pickets.
  generator.addMobGroup('Raider', 'light', 4)
  generator.addMobGroup('Skimmer', 'light', 2)
  generator.addMobGroup('Harrier', 'light', 2)
  generator.addMobGroup('Carapace', 'heavy', 1)
  generator.addMobGroup('Mauler', 'heavy', 2)
  generator.addMobGroup('Skimmer', 'swarm', 3)
  generator.addMobGroup('Dart', 'swarm', 2)
  generator.addMobGroup('Torpedo', 'swarm', 1)
  generator.addMobGroup('Sentry', 'turret', 2)
  generator.addMobGroup('Hover', 'turret', 1)
  generator.addMobGroup('Layer', 'mines', 1)
  generator.addMobGroup('Limpet', 'mine', 1)

  -- Tier 0: the scenery of a node.
  generator.setRoomLayer(0)
  generator.addRoom('void', 30)
  generator.addRoom('ashworld', 20)
  generator.addRoom('asteroids', 20)
  generator.addRoom('nebula', 10)
  generator.addRoom('comet', 6)
  generator.addRoom('debris', 14)
  -- Tier 1: what waits there.
  generator.nextRoomLayer()
  generator.addRoom('skirmish', 40)
  generator.addRoom('swarm', 12)
  generator.addRoom('pickets', 10)
  generator.addRoom('minefield', 6)
  generator.addRoom('graveyard', 8)
  generator.addRoom('derelict', 14)
  generator.addRoom('lifepod', 8)
  generator.addRoom('cache', 10)
  generator.addRoom('trader', 6)
  generator.addRoom('quiet', 14)

  -- The story's own nodes.
  generator.placeRoom('start', 0)
  generator.placeRoom('refuge', 2)
  generator.placeRoom('market', 4)
  generator.placeRoom('gate', 7)

  generator.addEndText('THE CINDERS FALL BEHIND')
  generator.addEndText('AHEAD: THE SHOALS')
  generator.addSurvivors()
end
