-- Last Light, the Cinders: the only gate out of the home system, held by
-- the Bulwark, the scavengers' walking fortress.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('jumpgate.lua')
  actor.addEvent('dest_shoals', 0)
  actor.addMessage('GATE IS OPEN. JUMPING THE CONVOY TO THE SHOALS.', 'stolenrobot', 6, 0, 1)
  room.addActor('bossfleet_bulwark.lua')
end
