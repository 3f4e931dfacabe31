-- boss_wheelbeam: a boss part (not offered to pilots).
function init()
  c.name = 'boss_wheelbeam'
  c.desc = "A wheel spoke's beam, pointing out from the Archangel."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('angel_beam', 'beam')
  c.alt = 0
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
