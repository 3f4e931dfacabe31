-- boss_shotgun: a boss part (not offered to pilots).
function init()
  c.name = 'boss_shotgun'
  c.desc = "The Bulwark's shotgun: a fan of slugs straight ahead."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('shotgun bulwark', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
