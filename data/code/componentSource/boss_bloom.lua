-- boss_bloom: a boss part (not offered to pilots).
function init()
  c.name = 'boss_bloom'
  c.desc = "The Reef's bloom: a ring of spores all round."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('reef bloom', 'auto')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
