-- Last Light room: The wreckage of the home fleet, still raining through the node.
function setup()
  room.stackable = 1
  room.addActor('debris.lua')
end
