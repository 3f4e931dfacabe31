-- Rocket pod: a rocket that flies at the target it was fired at and bursts
-- on contact; it does not look for another when that target is gone. The
-- tower flashes a "!" a beat before each rocket.
function init()
  gun.fixed = 2
  gun.fireDelay = 900
  gun.shotspeed = 320
  gun.shotrange = 1000
  gun.shotdamage = 0 -- the pod itself hurts nothing; its rockets do
  gun.shotcritbonus = 1.0
  gun.skipUpdate = 0
end

function update()
  gun.target = ship.controller.target
end

-- Three beats: rest, the tell, the rocket.
function fire()
  local beat = gun.vars.get('beat')
  gun.vars.set('beat', (beat + 1) % 3)
  if beat == 1 then
    stage.createText('!', gun.owner.x, gun.owner.y - 40, 700)
  end
  if beat ~= 2 then return end
  local owner = gun.owner
  local m = stage.createShip('Dart', '', gun.firex, gun.firey, owner.faction, 'missile')
  if isNull(m) then return end
  m.rot = gun.firetheta
  m.movrot = gun.firetheta
  m.speed = 280
  m.ignore(owner)
  m.controller.target = gun.target
  m.controller.resetTimer('fuse', 3500, 0)
  gun.sfx('shot_missile.wav', gun.firex, gun.firey, 0.7, 0)
end
