-- An alternate gun that fills the air with shards.
function init()
  c.name = 'gun_flak'
  c.desc = 'An alternate gun that fills the air with shards.'
  c.class = 'gun'
  c.setShape(2)
  c.addWeapon('flak', 'semi')
  c.alt = 1
  c.mass = 1
  c.cost = 200
  c.playable = 1
  c.addPreq(0, 0)
end
