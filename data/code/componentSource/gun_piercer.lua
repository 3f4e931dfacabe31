-- A long forward beam that passes through ships.
function init()
  c.name = 'gun_piercer'
  c.desc = 'A long forward beam that passes through ships.'
  c.class = 'gun'
  c.setShape(4)
  c.addWeapon('piercer', 'beam')
  c.alt = 1
  c.mass = 1
  c.cost = 200
  c.playable = 1
  c.addPreq(0, 0)
end
