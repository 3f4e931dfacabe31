-- A collapsed star. Its pull reaches into every battle fought near it.
function setup()
  actor.setIcon('blackstar.png')
  actor.displayName = 'Collapsed star'
  actor.behavior = 'slowspin'
  actor.setpiece = 1
  actor.addTerrain('terrain_well')
end
