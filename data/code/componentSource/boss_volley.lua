-- boss_volley: a boss part (not offered to pilots).
function init()
  c.name = 'boss_volley'
  c.desc = "The Archangel's volley of lances, loosed as it loses its parts."
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('angel_volley', 'auto')
  c.alt = 1
  c.mass = 1
  c.cost = 0
  c.playable = 0
end
