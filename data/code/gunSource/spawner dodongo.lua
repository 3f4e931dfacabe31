-- The Dodongo's hatch: a peon raider or a bubble node, out where it was told.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotrange = 5000
  gun.shotdamage = 1 -- no shots: what the guard does in a fight stands for it
  gun.shotcritbonus = 1.0
end

function fire()
  local owner = gun.owner
  local kind = 'Raider'
  local behavior = 'circleandshoot'
  if math.random(3) == 1 then
    kind = 'Bubblenode'
    behavior = 'boss_dodongo_bubblenode'
  end
  local m = stage.createShip(kind, '', gun.firetarx, gun.firetary, owner.faction, behavior)
  if m ~= nil then m.ignore(owner) end
  gun.sfx('boss_summon.wav', gun.firetarx, gun.firetary, 0.7, 0)
end
