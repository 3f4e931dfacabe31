-- A forward cannon firing three-round bursts.
function init()
  c.name = 'gun_autocannon'
  c.desc = 'A forward cannon firing three-round bursts.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('autocannon', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
