-- boss_hatch: a boss part (not offered to pilots).
function init()
  c.name = 'boss_hatch'
  c.desc = "The Dodongo's hatch: peons and bubble nodes for its guard."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('spawner dodongo', 'auto')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
