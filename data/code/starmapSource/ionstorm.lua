-- An ion storm: lightning across the node, and more ships than usual
-- hiding in it.
function setup()
  actor.setIcon('ionstorm.png')
  actor.displayName = 'Ion storm'
  actor.behavior = 'storm'
  actor.setpiece = 1
  actor.addTerrain('spawncountx_1.5')
end
