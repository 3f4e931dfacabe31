-- A gravity well anchored to its tile: it pulls every ship and shot within
-- reach toward the tile centre, lasts the whole stage and shows as a swirl.

function initHost()
  terrain.callWithin = 0
  terrain.callUpdate = 0
  stage.makeGravityWell(terrain.centerx, terrain.centery, 700, 0.8, -1, -1)
  stage.createSprite('well_core.png', terrain.centerx, terrain.centery, 1, 0, 1)
  stage.createEmitter('gravitywaves', terrain.centerx, terrain.centery)
end
