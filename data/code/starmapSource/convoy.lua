-- The convoy: four thousand sleepers in their cryopods, and the warbrain
-- that steers them.
function setup()
  actor.setIcon('convoy.png')
  actor.displayName = 'The convoy'
  actor.portrait = 'stolenrobot'
  actor.randomizePlacement = 0
  actor.x = -1
  actor.y = 1
  actor.solid = 1
end
