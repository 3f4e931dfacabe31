-- Pulse turret: a steady stream of cyan bolts aimed wherever the pilot points.
function init()
  gun.fixed = 3
  gun.fireDelay = 260
  gun.shotspeed = 700
  gun.shotrange = 650
  gun.shotdamage = 3
  gun.shotknockback = 20
  gun.shotcritbonus = 1.0
  gun.firecost = 0.05
end

function fire()
  gun.addShot('shot_pulse.png', gun.firex, gun.firey, gun.firetheta, 1)
  gun.sfx('shot_pulse.wav', gun.firex, gun.firey, 0.6, 0)
end
