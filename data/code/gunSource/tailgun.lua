-- Tail gun: covers the rear, firing straight back.
function init()
  gun.fixed = 6
  gun.fireDelay = 450
  gun.shotspeed = 700
  gun.shotrange = 500
  gun.shotdamage = 2.5
  gun.shotcritbonus = 1.0
end

function fire()
  gun.addShot('shot_pulse.png', gun.firex, gun.firey, gun.firetheta, 1)
  gun.sfx('shot_pulse.wav', gun.firex, gun.firey, 0.4, 0)
end
