-- Last Light room: A frozen world and a drifting moon.
function setup()
  room.stackable = 1
  room.addActor('planet_ice.lua')
  room.addActor('moon.lua')
end
