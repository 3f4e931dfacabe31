-- A frozen world, white from pole to pole.
function setup()
  actor.setIcon('planet_ice.png')
  actor.displayName = 'Frozen world'
  actor.setpiece = 1
  actor.dist = 1.2
end
