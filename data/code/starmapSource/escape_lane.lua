-- The hidden lane below the throne: out of the warbrain's reach, with the
-- keeper's blessing.
function setup()
  actor.setIcon('escape_lane.png')
  actor.displayName = 'Hidden lane'
  actor.nodeName = 'HIDDEN LANE'
  actor.randomizePlacement = 0
  actor.solid = 1
  actor.addEvent('pausedestructcountdown', 1)
  actor.addMessage('Lifepod systems back on. Whatever that robot was, it is not steering any more.', 'pilot', 1, 0, 1)
  actor.addMessage('Follow the light, pilot. My people will meet your sleepers.', 'archangel', 1, 0, 1)
  actor.addEvent('epilogue2', 2)
end
