-- Last Light room: Empty space: nothing here but what the next tier brings.
function setup()
  room.stackable = 1
end
