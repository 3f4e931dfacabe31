-- Hold to charge a lance; release to fire.
function init()
  c.name = 'gun_lancer'
  c.desc = 'Hold to charge a lance; release to fire.'
  c.class = 'gun'
  c.setShape(4)
  c.addWeapon('lancer', 'release')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
