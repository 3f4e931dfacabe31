-- A warship of the home fleet, broken in half; its armoury might hold
-- something worth fitting.
function setup()
  actor.setIcon('wreck_warship.png')
  actor.displayName = 'Broken warship'
  actor.addEvent('equipment', 4)
end
