-- Needler: durable needles that punch through what they hit and fly on.
function init()
  gun.fixed = 4
  gun.fireDelay = 500
  gun.shotspeed = 1100
  gun.shotrange = 800
  gun.shotdamage = 2
  gun.shotdurable = 1
  gun.shotcritbonus = 3.0
end

function fire()
  gun.addShot('shot_needle.png', gun.firex, gun.firey, gun.firetheta, 1)
  gun.sfx('shot_needle.wav', gun.firex, gun.firey, 0.5, 0)
end
