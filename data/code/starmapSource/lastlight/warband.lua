-- Last Light room: A heavy warband with light escorts.
function setup()
  room.stackable = 0
  room.addActor('fleet_heavy.lua')
  room.addActor('fleet_light.lua')
end
