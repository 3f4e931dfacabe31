-- The arrival gate: the tile the zone editor puts at the centre of a new map,
-- where the players warp in. It only marks the place; ships fly through it.

function initHost()
  terrain.callUpdate = 0
  terrain.callWithin = 0
end

-- The map editor's picture of the tile.
function setIcon()
  icon.color = 2
end
