-- The Archangel's answer: a volley of twelve lances each time it loses a stage.
function init()
  gun.fixed = 3
  gun.fireDelay = 200
  gun.shotspeed = 650
  gun.shotrange = 1200
  gun.shotdamage = 5
  gun.shotknockback = 50
  gun.shotcritbonus = 1.0
end

function fire()
  for i = 0, 11 do
    gun.addShot('shot_lance.png', gun.firex, gun.firey, gun.firetheta + i * 30, 1)
  end
  gun.sfx('boss_volley.wav', gun.firex, gun.firey, 1.0, 0)
end
