-- An empty repair dock whose arms still know their work.
function setup()
  actor.setIcon('station_dock.png')
  actor.displayName = 'Repair dock'
  actor.solid = 1
  actor.addMessage('THE DOCK ARMS WAKE UP AND PATCH THE HULL. NOBODY ASKS FOR PAYMENT. SUSPICIOUS, BUT ACCEPTED.', 'stolenrobot', 2, 0, 0)
  actor.addEvent('fullheal', 3)
end
