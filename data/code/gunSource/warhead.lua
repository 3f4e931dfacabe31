-- Warhead: the charge in a missile, torpedo or mine. It fires once, as the
-- ordnance is spent, throwing a ring of ten hot fragments round the blast.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotspeed = 320
  gun.shotrange = 90
  gun.shotdamage = 4
  gun.shotknockback = 120
  gun.shotcritbonus = 1.0
end

function fire()
  for i = 0, 9 do
    -- 0: the plasma ball is a two-frame strip, drawn flickering
    gun.addShot('shot_plasma.png', gun.firex, gun.firey, gun.firetheta + i * 36, 0)
  end
  gun.sfx('explosion_small.wav', gun.firex, gun.firey, 0.8, 0)
end
