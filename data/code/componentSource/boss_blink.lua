-- boss_blink: a boss part (not offered to pilots).
function init()
  c.name = 'boss_blink'
  c.desc = "A boss's blink drive: long jumps across the arena."
  c.class = 'misc'
  c.setShape(0)
  c.abilityName = 'Blink'
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
