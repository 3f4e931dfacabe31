-- Last Light room: An ion storm crackling across the node.
function setup()
  room.stackable = 1
  room.addActor('ionstorm.lua')
end
