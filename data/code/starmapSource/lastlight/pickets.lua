-- Last Light room: Gun platforms holding the node, with a patrol.
function setup()
  room.stackable = 0
  room.addActor('fleet_pickets.lua')
end
