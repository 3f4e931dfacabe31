-- The Dodongo's ring thrower: twenty slugs out in a circle, all at once.
function init()
  gun.fixed = 3
  gun.fireDelay = 2200
  gun.shotspeed = 300
  gun.shotrange = 900
  gun.shotdamage = 4
  gun.shotknockback = 40
  gun.shotcritbonus = 1.0
end

function fire()
  for i = 0, 19 do
    gun.addShot('shot_slug.png', gun.firex, gun.firey, gun.firetheta + i * 18, 1)
  end
  gun.sfx('boss_ring.wav', gun.firex, gun.firey, 0.9, 0)
end
