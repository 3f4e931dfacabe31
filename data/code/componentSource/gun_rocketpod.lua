-- gun_rocketpod: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_rocketpod'
  c.desc = 'Fires rockets straight at the target.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('rocketpod', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
