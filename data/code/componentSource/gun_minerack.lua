-- gun_minerack: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_minerack'
  c.desc = 'Drops Limpet mines behind the ship.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('minerack', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
