-- A beam that shields friends instead of hurting.
function init()
  c.name = 'gun_mender'
  c.desc = 'A beam that shields friends instead of hurting.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('mender', 'beam')
  c.alt = 1
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
