-- The Reef's bloom: a ring of slow spores in every direction.
function init()
  gun.fixed = 3
  gun.fireDelay = 2000
  gun.shotspeed = 200
  gun.shotrange = 700
  gun.shotdamage = 3
  gun.shotknockback = 20
  gun.shotcritbonus = 1.0
end

function fire()
  for i = 0, 15 do
    gun.addShot('shot_spore.png', gun.firex, gun.firey, gun.firetheta + i * 22.5, 1)
  end
  gun.sfx('boss_bloom.wav', gun.firex, gun.firey, 0.9, 0)
end
