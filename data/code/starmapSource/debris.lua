-- What is left of the home fleet, still falling through the node.
function setup()
  actor.setIcon('debris.png')
  actor.displayName = 'Fleet debris'
  actor.behavior = 'micrometeors'
  actor.addTerrain('terrain_rock')
end
