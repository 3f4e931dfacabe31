-- Last Light room: A drifting freighter with something left in its holds.
function setup()
  room.stackable = 0
  room.addActor('wreck_freighter.lua')
end
