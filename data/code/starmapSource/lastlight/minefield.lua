-- Last Light room: Minelayers and the mines they leave.
function setup()
  room.stackable = 0
  room.addActor('fleet_mines.lua')
end
