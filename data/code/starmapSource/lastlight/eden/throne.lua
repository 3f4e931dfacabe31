-- Last Light, Eden: the throne of the ARCHANGEL, keeper of Eden. What
-- happens after the battle depends on whether the keeper still lives.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('eden.lua')
  room.addActor('bossfleet_archangel.lua')
end
