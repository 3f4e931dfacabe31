-- Bomb rack: drops a timed Charge behind the bomber. The charge counts down
-- over itself, burns anything near with its short beam, and bursts at zero.
function init()
  gun.fixed = 2
  gun.fireDelay = 2800
  gun.shotspeed = 80
  gun.shotrange = 900
  gun.shotdamage = 0 -- the rack itself hurts nothing; its charges do
  gun.shotcritbonus = 1.0
  gun.skipUpdate = 0
end

-- Every frame the rack keeps its ship's target for the next drop.
function update()
  gun.target = ship.controller.target
end

function fire()
  local owner = gun.owner
  local heading = gun.firetheta + 180
  local m = stage.createShip('Charge', '', gun.firex, gun.firey, owner.faction, 'bomb')
  if isNull(m) then return end
  m.rot = heading
  m.movrot = heading
  m.speed = 70
  m.ignore(owner)
  m.controller.resetTimer('fuse', 4000, 0)
  gun.sfx('shot_missile.wav', gun.firex, gun.firey, 0.6, 0)
end
