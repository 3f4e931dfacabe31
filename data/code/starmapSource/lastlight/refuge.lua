-- Last Light room: a distress call from a ship that ran from the home
-- system, with the nemesis closing in on it. The survivor found here joins
-- the convoy's fleet once the attackers are gone.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('distress_beacon.lua')
  room.addActor('fleet_light.lua')
  actor.addMessage('THEY ARE HUNTING A SURVIVOR. PILOT, A REAL HUMAN MAY BE PRESENT. OR BAIT.', 'stolenrobot', 0, 1, 0)
end
