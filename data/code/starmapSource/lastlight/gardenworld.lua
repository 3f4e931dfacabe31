-- Last Light room: One of the nemesis' green worlds.
function setup()
  room.stackable = 1
  room.addActor('planet_garden.lua')
end
