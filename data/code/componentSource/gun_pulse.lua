-- A turret that fires steady bolts at the aim point.
function init()
  c.name = 'gun_pulse'
  c.desc = 'A turret that fires steady bolts at the aim point.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('pulse', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
