-- Darts that steer toward your target.
function init()
  c.name = 'gun_seeker'
  c.desc = 'Darts that steer toward your target.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('seeker', 'semi')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
