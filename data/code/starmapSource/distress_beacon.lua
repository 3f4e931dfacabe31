-- A distress beacon: a pilot who ran from home, hiding from the nemesis.
-- Whoever it is joins the fleet if the convoy gets there first.
function setup()
  actor.setIcon('beacon_sos.png')
  actor.displayName = 'Distress beacon'
  actor.behavior = 'sos'
  actor.addEvent('survivor', 2)
end
