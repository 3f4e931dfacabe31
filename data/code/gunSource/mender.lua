-- Mender: a green beam that shields whatever it touches instead of hurting it.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotrange = 400
  gun.shotdamage = -12
  gun.shotcritbonus = 0
end

function fire()
  gun.cycleBeam(3.2, 1)
  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)
end
