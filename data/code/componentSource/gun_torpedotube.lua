-- gun_torpedotube: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_torpedotube'
  c.desc = 'Launches heavy Torpedoes straight at the target.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('torpedotube', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
