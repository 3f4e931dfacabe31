-- Fires straight back over the stern.
function init()
  c.name = 'gun_tailgun'
  c.desc = 'Fires straight back over the stern.'
  c.class = 'gun'
  c.setShape(0)
  c.addWeapon('tailgun', 'auto')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
