-- Last Light room: a broken warship of the home fleet, its armoury picked
-- over by a patrol that has to be chased off first.
function setup()
  room.stackable = 0
  room.addActor('wreck_warship.lua')
  room.addActor('fleet_light.lua')
end
