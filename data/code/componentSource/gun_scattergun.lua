-- Five slugs in a fan for each pull of the trigger.
function init()
  c.name = 'gun_scattergun'
  c.desc = 'Five slugs in a fan for each pull of the trigger.'
  c.class = 'gun'
  c.setShape(1)
  c.addWeapon('scattergun', 'semi')
  c.alt = 0
  c.mass = 1
  c.cost = 200
  c.playable = 1
end
