-- The Reef's spines: three long darts with a glowing trail, loosed at its prey.
function init()
  gun.fixed = 3
  gun.fireDelay = 1300
  gun.shotspeed = 380
  gun.shotrange = 800
  gun.shotdamage = 4
  gun.shotknockback = 30
  gun.shotcritbonus = 1.0
end

function fire()
  for i = -1, 1 do
    gun.addShot('trailmissile.png', gun.firex, gun.firey, gun.firetheta + i * 12, 1)
  end
  gun.sfx('shot_needle.wav', gun.firex, gun.firey, 0.6, 0)
end
