-- gun_blastcharge: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_blastcharge'
  c.desc = 'The charge of a bomb: a ring of fragments as it bursts.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('warhead', 'auto')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
