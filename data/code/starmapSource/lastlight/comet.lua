-- Last Light room: A comet passing close, trailing ice.
function setup()
  room.stackable = 1
  room.addActor('comet.lua')
end
