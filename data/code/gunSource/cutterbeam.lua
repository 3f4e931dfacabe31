-- Cutter beam: a continuous red beam to the aim point.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotrange = 550
  gun.shotdamage = 20
  gun.shotknockback = 40
  gun.shotcritbonus = 1.0
  gun.firecost = 0.02
end

function fire()
  gun.cycleBeam(1.3, 1)
  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)
  gun.sfx('shot_beam.wav', gun.firex, gun.firey, 0.4, 0)
end
