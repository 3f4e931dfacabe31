-- Last Light room: A swarm of small, fast attackers.
function setup()
  room.stackable = 0
  room.addActor('fleet_swarm.lua')
end
