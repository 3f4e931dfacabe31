-- boss_ward: a boss part (not offered to pilots).
function init()
  c.name = 'boss_ward'
  c.desc = "An angel shield's ward beam: a buffer for the turrets it touches."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('angel_ward', 'beam')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
