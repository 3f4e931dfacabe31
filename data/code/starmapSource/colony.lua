-- A nemesis colony: domes and farms circling a small world. The warbrain
-- will not let the convoy move on until it is destroyed.
function setup()
  actor.setIcon('colony_world.png')
  actor.displayName = 'Nemesis colony'
  actor.nodeName = 'NEMESIS COLONY'
  actor.behavior = 'colonies'
  actor.solid = 1
  actor.addMessage('A NEMESIS COLONY. CIVILIAN. DEFENCELESS. PERFECT.', 'stolenrobot', 6, 0, 1)
  actor.addEvent('bigredbutton', 6)
end
