-- A freighter that ran from the home system and did not make it. Its holds
-- are still sealed.
function setup()
  actor.setIcon('wreck_freighter.png')
  actor.displayName = 'Derelict freighter'
  actor.behavior = 'slowspin'
  actor.addEvent('treasure', 2)
end
