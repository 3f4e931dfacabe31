-- Last Light room: A cloud of dust that slows every ship inside it.
function setup()
  room.stackable = 1
  room.addActor('nebula.lua')
end
