-- boss_spokeforge: a boss part (not offered to pilots).
function init()
  c.name = 'boss_spokeforge'
  c.desc = "Axel's spoke forge: new spokes out of the hub."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('spawner axel', 'auto')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
