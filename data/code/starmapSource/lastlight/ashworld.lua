-- Last Light room: A burned world of the home system, perhaps with its moon.
function setup()
  room.stackable = 1
  room.addActor('planet_ash.lua')
  room.addActor('moon.lua')
end
