-- Mine rack: drops a Limpet mine behind the ship. Limpets drift toward
-- anything hostile that comes within 350 pixels and burst on contact.
function init()
  gun.fixed = 2
  gun.fireDelay = 2800
  gun.shotspeed = 60
  gun.shotrange = 350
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
  local heading = gun.firetheta + 180
  local m = stage.createShip('Limpet', '', gun.firex, gun.firey, owner.faction, 'mine')
  if isNull(m) then return end
  m.rot = heading
  m.movrot = heading
  m.speed = 40
  m.ignore(owner)
  m.controller.target = gun.target
  if gun.hasTarget() == 1 then
    m.controller.goalx = gun.target.x
    m.controller.goaly = gun.target.y
  end
  gun.sfx('shot_missile.wav', gun.firex, gun.firey, 0.6, 0)
end
