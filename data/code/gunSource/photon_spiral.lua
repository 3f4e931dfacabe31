-- The Dodongo's photon spiral: a stream of plasma turning round it like a sprinkler.
function init()
  gun.fixed = 3
  gun.fireDelay = 140
  gun.shotspeed = 260
  gun.shotrange = 850
  gun.shotdamage = 2
  gun.shotknockback = 10
  gun.shotcritbonus = 1.0
end

function fire()
  local turn = (gun.vars.get('turn') + 23) % 360
  gun.vars.set('turn', turn)
  gun.addShot('shot_plasma.png', gun.firex, gun.firey, turn, 1)
  gun.addShot('shot_plasma.png', gun.firex, gun.firey, turn + 180, 1)
  gun.sfx('shot_plasma.wav', gun.firex, gun.firey, 0.3, 0)
end
