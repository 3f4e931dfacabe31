-- Axel's great beam: a long white-hot beam that sweeps slowly after its prey.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotrange = 900
  gun.shotdamage = 22
  gun.shotknockback = 30
  gun.shotcritbonus = 1.0
  gun.firecost = 0
end

function fire()
  gun.cycleBeam(1.6, 1)
  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)
  gun.sfx('boss_beam.wav', gun.firex, gun.firey, 0.5, 0)
end
