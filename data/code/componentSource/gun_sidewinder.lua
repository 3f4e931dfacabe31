-- A mount angled outwards; place them in pairs.
function init()
  c.name = 'gun_sidewinder'
  c.desc = 'A mount angled outwards; place them in pairs.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('sidewinder', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
