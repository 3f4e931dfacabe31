-- A repair pad: a friendly ship (faction 1 or 2) resting on it mends a point
-- of armour every second.

function initHost()
  terrain.callUpdate = 0
  stage.createSprite('repair_pad.png', terrain.centerx, terrain.centery, 0, 0, 1)
end

function shipWithin()
  if ship.faction ~= 1 and ship.faction ~= 2 then
    return
  end
  if terrain.hasTimerTicked("mend", 1000) == 1 then
    ship.repair(1)
    stage.createText('+1', ship.x, ship.y - 30, 600)
  end
end
