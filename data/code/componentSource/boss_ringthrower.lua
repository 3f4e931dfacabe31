-- boss_ringthrower: a boss part (not offered to pilots).
function init()
  c.name = 'boss_ringthrower'
  c.desc = "The Dodongo's ring thrower: slugs out in a full circle."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('thrower_circle', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
