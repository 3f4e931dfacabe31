-- Light wake: a blob of burning light left where the ship was, lasting 1.6 s
-- (range 8 at speed 4).
function init()
  gun.fixed = 3
  gun.fireDelay = 60
  gun.shotspeed = 4
  gun.shotrange = 8
  gun.shotdamage = 1
  gun.shotcritbonus = 1.0
end

function fire()
  -- 0: the plasma ball is a two-frame strip, drawn flickering
  gun.addShot('shot_plasma.png', gun.firex, gun.firey, gun.firetheta, 0)
end
