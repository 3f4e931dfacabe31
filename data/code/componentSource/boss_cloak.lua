-- boss_cloak: a boss part (not offered to pilots).
function init()
  c.name = 'boss_cloak'
  c.desc = "The Wraith's veil: it fights unseen while its armour holds."
  c.class = 'misc'
  c.setShape(0)
  c.abilityName = 'Cloak'
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
