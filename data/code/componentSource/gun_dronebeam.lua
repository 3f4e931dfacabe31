-- gun_dronebeam: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_dronebeam'
  c.desc = 'A shielding beam: it wraps friends in a damage buffer.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('mender', 'beam')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
