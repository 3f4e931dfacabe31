-- The Wraith's mirror: an Illusory copy of the Wraith where it last stood.
function init()
  gun.fixed = 3
  gun.fireDelay = 400
  gun.shotrange = 5000
  gun.shotdamage = 1 -- no shots: what the copy does in a fight stands for it
  gun.shotcritbonus = 1.0
end

function fire()
  local owner = gun.owner
  local m = stage.createShip('Wraithshade', '', gun.firetarx, gun.firetary, owner.faction, 'boss_wraith')
  if m ~= nil then
    m.rot = owner.rot
    m.movrot = owner.rot
  end
  gun.sfx('boss_wraith.wav', gun.firetarx, gun.firetary, 0.8, 0)
end
