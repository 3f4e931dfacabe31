-- gun_bombrack: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_bombrack'
  c.desc = 'Drops timed charges behind the ship.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('bombrack', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
