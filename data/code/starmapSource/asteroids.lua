-- A field of drifting rock; a battle here is fought among the rocks.
function setup()
  actor.setIcon('asteroids.png')
  actor.displayName = 'Asteroid field'
  actor.behavior = 'slowspin'
  actor.addTerrain('terrain_rock')
  actor.addTerrain('terrain_rock')
  actor.addTerrain('terrain_rock')
end
