-- A spoke of the Archangel's wheel: a short beam pointing out from the wheel.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotrange = 300
  gun.shotdamage = 9
  gun.shotknockback = 20
  gun.shotcritbonus = 1.0
  gun.firecost = 0
end

function fire()
  gun.cycleBeam(1.0, 1)
  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)
  gun.sfx('shot_beam.wav', gun.firex, gun.firey, 0.2, 0)
end
