-- boss_spiral: a boss part (not offered to pilots).
function init()
  c.name = 'boss_spiral'
  c.desc = "The Dodongo's photon spiral: plasma turning like a sprinkler."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('photon_spiral', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
