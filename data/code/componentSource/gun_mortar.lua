-- Charge and release two heavy plasma balls.
function init()
  c.name = 'gun_mortar'
  c.desc = 'Charge and release two heavy plasma balls.'
  c.class = 'gun'
  c.setShape(3)
  c.addWeapon('mortar', 'release')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
