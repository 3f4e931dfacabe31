-- A cloud of dust that drags at every ship inside it.
function setup()
  actor.setIcon('nebula_cloud.png')
  actor.displayName = 'Dust cloud'
  actor.setpiece = 1
  actor.alpha = 0.7
  actor.addTerrain('terrain_nebula')
  actor.addTerrain('terrain_nebula')
end
