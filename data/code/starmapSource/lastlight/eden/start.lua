-- Last Light, Eden: the end of the road. The garden world hangs above the
-- chart, ringed by the nemesis' colonies.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('convoy.lua')
  actor.addMessage('EDEN. AS PROMISED. GREEN, WET, BREATHABLE.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('And full of colonies. Somebody already lives here.', 'pilot', 1, 0, 1)
  actor.addMessage('NEMESIS LIVES HERE. NEMESIS BURNED HOME. THE BIG RED BUTTON WILL CORRECT THIS.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('ITS KEEPER WAITS AT THE TOP OF THE CHART. THE ARCHANGEL. DESTROY IT AND EDEN IS OURS.', 'stolenrobot', 1, 0, 1)
end
