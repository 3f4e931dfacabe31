-- boss_summoner: a boss part (not offered to pilots).
function init()
  c.name = 'boss_summoner'
  c.desc = "Calls raiders to where the Bulwark stood when it blinks away."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('summon bulwark', 'auto')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
