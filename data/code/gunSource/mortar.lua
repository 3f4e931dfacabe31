-- Mortar: charges while held and lobs two heavy plasma balls on release.
function init()
  gun.fixed = 4
  gun.fireDelay = 900
  gun.chargeTime = 1200
  gun.burstNum = 2
  gun.burstDelay = 150
  gun.shotspeed = 380
  gun.shotrange = 700
  gun.shotdamage = 8
  gun.shotknockback = 300
  gun.shotcritbonus = 1.0
  gun.overheat = 200
end

function fire()
  local charge = gun.charge
  if charge < 0.25 then charge = 0.25 end
  local s = gun.addShot('shot_plasma.png', gun.firex, gun.firey, gun.firetheta, 0)
  s.damage = gun.shotdamage * charge
  gun.sfx('shot_plasma.wav', gun.firex, gun.firey, 0.8, 0)
end
