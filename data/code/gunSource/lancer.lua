-- Lancer: hold to charge, let go to loose a lance whose damage and speed grow with the charge.
function init()
  gun.fixed = 3
  gun.fireDelay = 300
  gun.chargeTime = 900
  gun.shotspeed = 500
  gun.shotrange = 900
  gun.shotdamage = 14
  gun.shotknockback = 200
  gun.shotcritbonus = 2.5
  gun.firecost = 0.5
end

function fire()
  local charge = gun.charge
  if charge < 0.1 then charge = 0.1 end
  local s = gun.addShot('shot_lance.png', gun.firex, gun.firey, gun.firetheta, 1)
  s.damage = gun.shotdamage * charge
  s.speed = gun.shotspeed * (0.6 + charge)
  s.scale = 0.5 + charge
  gun.sfx('shot_lance.wav', gun.firex, gun.firey, 0.4 + charge * 0.6, 0)
end
