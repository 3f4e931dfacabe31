-- Axel's spoke forge: a new spoke out of the hub every few seconds.
function init()
  gun.fixed = 3
  gun.fireDelay = 1500
  gun.shotrange = 5000
  gun.shotdamage = 0 -- the spoke fights, the gun does not
  gun.shotcritbonus = 1.0
end

function fire()
  local owner = gun.owner
  local m = stage.createShip('Aspoke', '', gun.firex, gun.firey, owner.faction, 'boss_aspoke')
  if m ~= nil then m.ignore(owner) end
  gun.sfx('boss_summon.wav', gun.firex, gun.firey, 0.7, 0)
end
