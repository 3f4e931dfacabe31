-- A rock tile: a slab of asteroid the size of a tile. Ships that fly into it
-- are shoved back out, harder the deeper they go, and scrape their hull.

function initHost()
  terrain.solid = 1
  terrain.callUpdate = 0
  local rock = stage.createSprite('rock_tile.png', terrain.centerx, terrain.centery, 1, 0, 1)
  rock.rot = (terrain.coordx * 37 + terrain.coordy * 91) % 360
end

function shipWithin()
  local dx = ship.x - terrain.centerx
  local dy = ship.y - terrain.centery
  local depth = 150 - math.max(math.abs(dx), math.abs(dy))
  if depth <= 0 then
    return
  end
  local away = math.deg(math.atan2(dy, dx))
  ship.add_force(away, depth * 0.6)
  if terrain.hasTimerTicked("scrape", 400) == 1 and ship.speed > 120 then
    stage.sfx('hit_asteroid.wav', ship.x, ship.y, 0.6, 0)
  end
end
