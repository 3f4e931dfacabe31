-- Needles that punch through and fly on.
function init()
  c.name = 'gun_needler'
  c.desc = 'Needles that punch through and fly on.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('needler', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
