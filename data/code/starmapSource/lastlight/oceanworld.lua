-- Last Light room: A drowned world under cloud.
function setup()
  room.stackable = 1
  room.addActor('planet_ocean.lua')
end
