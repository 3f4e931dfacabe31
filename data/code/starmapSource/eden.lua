-- Eden itself, the garden world at the end of the road. Once its keeper's
-- battle is over, the ending begins here.
function setup()
  actor.setIcon('planet_eden.png')
  actor.displayName = 'Eden'
  actor.nodeName = 'EDEN'
  actor.randomizePlacement = 0
  actor.x = 0
  actor.y = -2
  actor.solid = 1
  actor.addEvent('epilogue1', 4)
end
