-- Piercer: a long forward beam that passes through every ship in its path.
function init()
  gun.fixed = 4
  gun.fireDelay = 0
  gun.shotrange = 850
  gun.shotdamage = 12
  gun.shotcritbonus = 1.0
  gun.piercing = 1
  gun.overheat = 15
end

function fire()
  gun.cycleBeam(4.6, 0)
  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)
  gun.sfx('shot_beam.wav', gun.firex, gun.firey, 0.5, 0)
end
