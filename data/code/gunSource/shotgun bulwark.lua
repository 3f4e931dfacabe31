-- The Bulwark's shotgun: a fan of heavy slugs thrown straight ahead of the hull.
function init()
  gun.fixed = 4
  gun.fireDelay = 1500
  gun.shotspeed = 520
  gun.shotrange = 650
  gun.shotdamage = 4
  gun.shotknockback = 60
  gun.shotcritbonus = 1.0
end

function fire()
  for i = -3, 3 do
    local s = gun.addShot('shot_slug.png', gun.firex, gun.firey, gun.firetheta + i * 7, 1)
    if s ~= nil then s.speed = gun.shotspeed * (0.85 + 0.05 * math.abs(i)) end
  end
  gun.sfx('shot_bulwark.wav', gun.firex, gun.firey, 0.9, 0)
end
