-- Last Light room: A field of drifting rock; battles here are fought among the rocks.
function setup()
  room.stackable = 1
  room.addActor('asteroids.lua')
end
