-- Scattergun: one pull throws five slugs in a fan; the trigger must be let go.
function init()
  gun.fixed = 3
  gun.fireDelay = 600
  gun.shotspeed = 650
  gun.shotrange = 380
  gun.shotdamage = 2
  gun.shotknockback = 60
  gun.shotcritbonus = 2.0
  gun.firecost = 0.2
end

function fire()
  for i = -2, 2 do
    local s = gun.addShot('shot_slug.png', gun.firex, gun.firey, gun.firetheta + i * 6, 1)
    s.speed = s.speed - math.abs(i) * 40
  end
  gun.sfx('shot_gun.wav', gun.firex, gun.firey, 0.8, 0)
end
