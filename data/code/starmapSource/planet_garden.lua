-- A green world of the nemesis, lit by its cities at night.
function setup()
  actor.setIcon('planet_garden.png')
  actor.displayName = 'Nemesis garden world'
  actor.setpiece = 1
  actor.dist = 1.2
end
