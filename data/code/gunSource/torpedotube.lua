-- Torpedo tube: launches a Torpedo straight ahead at the launching ship's
-- target; it runs true and bursts near the spot it was aimed at.
function init()
  gun.fixed = 2
  gun.fireDelay = 2900
  gun.shotspeed = 240
  gun.shotrange = 1200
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
  local m = stage.createShip('Torpedo', '', gun.firex, gun.firey, owner.faction, 'torpedo')
  if isNull(m) then return end
  m.rot = heading
  m.movrot = heading
  m.speed = 240
  m.ignore(owner)
  m.controller.target = gun.target
  if gun.hasTarget() == 1 then
    m.controller.goalx = gun.target.x
    m.controller.goaly = gun.target.y
  end
  m.controller.resetTimer('fuse', 6000, 0)
  gun.sfx('shot_missile.wav', gun.firex, gun.firey, 0.6, 0)
end
