-- gun_cryobeam: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_cryobeam'
  c.desc = 'A green beam that shields the one it is turned on.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('mender', 'beam')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
