-- Last Light room: A patrol of the leg's light ships.
function setup()
  room.stackable = 0
  room.addActor('fleet_light.lua')
end
