-- Seeker: a slow dart that steers toward the firing ship's target as it flies.
function init()
  gun.fixed = 3
  gun.fireDelay = 1100
  gun.shotspeed = 420
  gun.shotrange = 1100
  gun.shotdamage = 6
  gun.shotcritbonus = 1.0
  gun.skipUpdate = 0
end

-- Every frame the gun keeps its ship's target for the darts it fires.
function update()
  gun.target = ship.controller.target
end

function fire()
  local s = gun.addShot('shot_seeker.png', gun.firex, gun.firey, gun.firetheta, 1)
  s.skipLuaUpdate = 0
  s.target = gun.target
  gun.sfx('shot_missile.wav', gun.firex, gun.firey, 0.5, 0)
end

-- Turns the dart up to 4 degrees a frame toward its target.
function shot_update()
  if shot.hasTarget() == 0 then return end
  local t = shot.target
  if t.dead == 1 then return end
  local want = math.deg(math.atan2(t.y - shot.y, t.x - shot.x))
  local turn = (want - shot.movrot + 540) % 360 - 180
  if turn > 4 then turn = 4 end
  if turn < -4 then turn = -4 end
  shot.movrot = shot.movrot + turn
end
