-- Flak: an alternate-group gun that fills the air ahead with short-lived shards.
function init()
  gun.fixed = 3
  gun.fireDelay = 800
  gun.shotspeed = 550
  gun.shotrange = 260
  gun.shotdamage = 1.5
  gun.shotknockback = 40
  gun.shotcritbonus = 1.0
  gun.firecost = 0.3
end

function fire()
  for i = -3, 3 do
    local s = gun.addShot('shot_needle.png', gun.firex, gun.firey, gun.firetheta + i * 9, 1)
    s.fadeTime = 200
  end
  gun.sfx('shot_needle.wav', gun.firex, gun.firey, 0.7, 0)
end
