-- boss_pulsar: a boss part (not offered to pilots).
function init()
  c.name = 'boss_pulsar'
  c.desc = "Axel's pulsar: a blast that throws everything near away."
  c.class = 'misc'
  c.setShape(0)
  c.abilityName = 'Pulsar'
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
