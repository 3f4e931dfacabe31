-- A fast forward gun with a six-round magazine.
function init()
  c.name = 'gun_repeater'
  c.desc = 'A fast forward gun with a six-round magazine.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('repeater', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
