-- Last Light, the Shoals: the gate to Eden lies in the heart of the Reef,
-- the oldest thing in the Shoals.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('jumpgate.lua')
  actor.addEvent('dest_eden', 0)
  actor.addMessage('GATE IS OPEN. NEXT STOP: EDEN. PLEASE KEEP ALL LIMBS INSIDE THE CONVOY.', 'stolenrobot', 6, 0, 1)
  room.addActor('bossfleet_reef.lua')
end
