-- Last Light room: Nothing waits here.
function setup()
  room.stackable = 0
end
