-- Repeater: a fast forward gun with a six-round magazine and a slow reload.
function init()
  gun.fixed = 2
  gun.fireDelay = 120
  gun.clipNum = 6
  gun.reloadDelay = 1500
  gun.shotspeed = 850
  gun.shotrange = 600
  gun.shotdamage = 2
  gun.shotcritbonus = 1.0
  gun.readynotify = 0
end

function fire()
  gun.addShot('shot_bullet.png', gun.firex, gun.firey, gun.firetheta, 1)
  gun.sfx('shot_gun.wav', gun.firex, gun.firey, 0.4, 0)
end
