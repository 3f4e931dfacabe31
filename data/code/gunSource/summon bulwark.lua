-- The Bulwark's summons: when it blinks away, two raiders warp in where it stood.
function init()
  gun.fixed = 3
  gun.fireDelay = 0
  gun.shotrange = 5000
  gun.shotdamage = 1 -- no shots: what the summons do in a fight stands for it
  gun.shotcritbonus = 1.0
end

function fire()
  local owner = gun.owner
  for i = -1, 1, 2 do
    local m = stage.createShip('Raider', '', gun.firetarx + i * 60, gun.firetary, owner.faction, 'circleandshoot')
    if m ~= nil then
      m.rot = owner.rot
      m.movrot = owner.rot
    end
  end
  gun.sfx('boss_summon.wav', gun.firetarx, gun.firetary, 0.9, 0)
end
