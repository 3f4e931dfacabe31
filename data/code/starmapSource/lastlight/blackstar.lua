-- Last Light room: A collapsed star; its well pulls at every battle fought near it.
function setup()
  room.stackable = 1
  room.addActor('blackstar.lua')
end
