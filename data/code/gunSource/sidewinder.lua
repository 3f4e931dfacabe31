-- Sidewinder: a pair mount angled 13 degrees outwards from the nose.
function init()
  gun.fixed = 5
  gun.fireDelay = 350
  gun.shotspeed = 750
  gun.shotrange = 600
  gun.shotdamage = 3
  gun.shotcritbonus = 1.0
end

function fire()
  gun.addShot('shot_laser.png', gun.firex, gun.firey, gun.firetheta, 1)
  gun.sfx('shot_laser.wav', gun.firex, gun.firey, 0.5, 0)
end
