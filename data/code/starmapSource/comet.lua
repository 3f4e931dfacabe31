-- A comet swinging past on a long orbit, trailing ice.
function setup()
  actor.setIcon('comet.png')
  actor.displayName = 'Comet'
  actor.behavior = 'comet'
  actor.randomizePlacement = 0
end
