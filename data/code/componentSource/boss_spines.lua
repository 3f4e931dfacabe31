-- boss_spines: a boss part (not offered to pilots).
function init()
  c.name = 'boss_spines'
  c.desc = "The Reef's spines: three trailing darts at a time."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('reef spines', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
