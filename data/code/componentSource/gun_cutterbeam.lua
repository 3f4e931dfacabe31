-- A continuous beam to the aim point.
function init()
  c.name = 'gun_cutterbeam'
  c.desc = 'A continuous beam to the aim point.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('cutterbeam', 'beam')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
