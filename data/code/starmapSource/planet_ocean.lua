-- A drowned world under a lid of cloud.
function setup()
  actor.setIcon('planet_ocean.png')
  actor.displayName = 'Drowned world'
  actor.setpiece = 1
  actor.dist = 1.2
end
