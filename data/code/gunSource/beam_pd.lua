-- Point defence beam: a short, weak beam that the point-defence unit aims by itself.
function init()
  gun.fixed = 3
  gun.fireDelay = 250
  gun.shotrange = 400
  gun.shotdamage = 6
  gun.shotknockback = 0
  gun.shotcritbonus = 1.0
  gun.firecost = 0
end

function fire()
  gun.cycleBeam(0.6, 1)
  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)
  gun.sfx('shot_beam.wav', gun.firex, gun.firey, 0.2, 0)
end
