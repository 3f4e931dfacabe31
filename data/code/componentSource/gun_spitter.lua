-- gun_spitter: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_spitter'
  c.desc = 'Lobs globs of goop that burst where they land.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('spitter', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
