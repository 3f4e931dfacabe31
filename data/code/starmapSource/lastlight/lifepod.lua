-- Last Light room: A lifepod with someone still asleep inside.
function setup()
  room.stackable = 0
  room.addActor('lifepod.lua')
end
