-- gun_warhead: an enemy-only weapon (not offered to pilots).
function init()
  c.name = 'gun_warhead'
  c.desc = 'The charge of a missile, torpedo or mine: a ring of fragments as it bursts.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('warhead', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
