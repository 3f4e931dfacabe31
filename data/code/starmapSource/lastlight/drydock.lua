-- Last Light room: An abandoned repair dock that still works.
function setup()
  room.stackable = 0
  room.addActor('station_dock.lua')
end
