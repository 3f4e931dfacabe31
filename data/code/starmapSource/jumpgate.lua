-- A jump gate. Its destination is given by the room that places it (an
-- event "dest_" + the next starmap); it opens once its node is won.
function setup()
  actor.setIcon('jumpgate.png')
  actor.displayName = 'Jump gate'
  actor.nodeName = 'JUMP GATE'
  actor.behavior = 'slowspin'
  actor.randomizePlacement = 0
  actor.x = 0
  actor.y = -2
  actor.solid = 1
  actor.addEvent('gate', 7)
end
