-- Spitter: lobs a Glob of goop at the target. The gunship swells with a "!"
-- a moment before each glob, so a pilot watching it has time to turn away.
function init()
  gun.fixed = 2
  gun.fireDelay = 800
  gun.shotspeed = 220
  gun.shotrange = 700
  gun.shotdamage = 0 -- the spitter itself hurts nothing; its glob does
  gun.shotcritbonus = 1.0
  gun.skipUpdate = 0
end

function update()
  gun.target = ship.controller.target
end

-- Three beats: rest, the tell, the glob.
function fire()
  local beat = gun.vars.get('beat')
  gun.vars.set('beat', (beat + 1) % 3)
  if beat == 1 then
    stage.createText('!', gun.owner.x, gun.owner.y - 40, 700)
  end
  if beat ~= 2 then return end
  local owner = gun.owner
  local m = stage.createShip('Glob', '', gun.firex, gun.firey, owner.faction, 'goop')
  if isNull(m) then return end
  m.rot = gun.firetheta
  m.movrot = gun.firetheta
  m.speed = 220
  m.ignore(owner)
  if gun.hasTarget() == 1 then
    m.controller.goalx = gun.target.x
    m.controller.goaly = gun.target.y
  end
  m.controller.resetTimer('fuse', 3000, 0)
  gun.sfx('shot_plasma.wav', gun.firex, gun.firey, 0.6, 0)
end
