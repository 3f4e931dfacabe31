-- Last Light room: A nemesis colony world and its guard; the warbrain wants it burned.
function setup()
  room.stackable = 0
  room.addActor('colony.lua')
  room.addActor('fleet_pickets.lua')
end
