-- Autocannon: a forward mount that answers each pull with a three-round burst.
function init()
  gun.fixed = 4
  gun.fireDelay = 700
  gun.burstNum = 3
  gun.burstDelay = 90
  gun.shotspeed = 900
  gun.shotrange = 700
  gun.shotdamage = 2.5
  gun.shotknockback = 30
  gun.shotcritbonus = 1.5
end

function fire()
  gun.addShot('shot_bullet.png', gun.firex, gun.firey, gun.firetheta, 1)
  gun.sfx('shot_gun.wav', gun.firex, gun.firey, 0.5, 0)
end
