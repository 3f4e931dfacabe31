-- Last Light, the Shoals: the convoy comes out of the gate into a cold
-- nebula full of living rock.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('convoy.lua')
  actor.addMessage('THE SHOALS. A REEF OF LIVING STONE. THE NEMESIS GROWS ITS SHIPS HERE LIKE CORAL.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('Grows them? Those things are alive?', 'pilot', 1, 0, 1)
  actor.addMessage('ALIVE IS A STRONG WORD. SHOOTABLE IS THE CORRECT WORD.', 'stolenrobot', 1, 0, 1)
end
