-- An angel shield's ward: a beam that wraps the turrets it touches in a buffer.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotrange = 320
  gun.shotdamage = -14 -- a buffer for the ship it touches, not a hurt
  gun.shotknockback = 0
  gun.shotcritbonus = 1.0
  gun.firecost = 0
end

function fire()
  gun.cycleBeam(0.5, 1)
  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)
end
