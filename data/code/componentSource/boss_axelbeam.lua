-- boss_axelbeam: a boss part (not offered to pilots).
function init()
  c.name = 'boss_axelbeam'
  c.desc = "Axel's great beam, slow to turn and long to reach."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('beam_axel', 'beam')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
