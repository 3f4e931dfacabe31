-- Dart rack: launches a Dart, a small seeker missile that chases the
-- launching ship's target and bursts on contact or after four seconds.
function init()
  gun.fixed = 2
  gun.fireDelay = 2600
  gun.shotspeed = 300
  gun.shotrange = 900
  gun.shotdamage = 0 -- the rack itself hurts nothing; its ordnance does
  gun.shotcritbonus = 1.0
  gun.skipUpdate = 0
end

-- Every frame the rack keeps its ship's target for the next launch.
function update()
  gun.target = ship.controller.target
end

function fire()
  local owner = gun.owner
  local heading = gun.firetheta
  local m = stage.createShip('Dart', '', gun.firex, gun.firey, owner.faction, 'seeker')
  if isNull(m) then return end
  m.rot = heading
  m.movrot = heading
  m.speed = 260
  m.ignore(owner)
  m.controller.target = gun.target
  if gun.hasTarget() == 1 then
    m.controller.goalx = gun.target.x
    m.controller.goaly = gun.target.y
  end
  m.controller.resetTimer('fuse', 4000, 0)
  gun.sfx('shot_missile.wav', gun.firex, gun.firey, 0.6, 0)
end
