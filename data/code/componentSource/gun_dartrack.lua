-- gun_dartrack: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_dartrack'
  c.desc = 'Launches Dart seeker missiles at the target.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('dartrack', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
