-- A dust cloud: it hides nothing but drags at every ship inside it, so a
-- chase through the nebula is slow and a fight in it is close.

function initHost()
  terrain.callUpdate = 0
  local cloud = stage.createSprite('nebula_tile.png', terrain.centerx, terrain.centery, 0, 0, 1)
  cloud.alpha = 0.55
end

function shipWithin()
  if ship.speed > 60 then
    ship.speed = ship.speed * 0.97
  end
end
