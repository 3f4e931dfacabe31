-- boss_mirror: a boss part (not offered to pilots).
function init()
  c.name = 'boss_mirror'
  c.desc = "Leaves an Illusory copy of the Wraith where it blinked from."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('spawner wraith', 'auto')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
