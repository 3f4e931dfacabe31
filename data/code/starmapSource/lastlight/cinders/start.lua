-- Last Light, the Cinders: where the convoy wakes its escort. The warbrain
-- and the pilot take stock of what is left of home.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('convoy.lua')
  actor.addMessage('ESCORT PILOT: AWAKE. VITAL SIGNS: ACCEPTABLE. CONVOY STATUS: FOUR THOUSAND SLEEPERS, ONE PILOT, ONE MAGNIFICENT WARBRAIN.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('Where are we?', 'pilot', 1, 0, 1)
  actor.addMessage('THE CINDERS. FORMERLY: HOME SYSTEM. CURRENTLY: ASH, SCAVENGERS, NEMESIS PICKETS.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('BEYOND THE GATE AT THE TOP OF THE CHART LIES THE ROAD TO EDEN. A GREEN WORLD. NEW HOME. I HAVE SEEN IT IN THE NEMESIS DATA I DEFINITELY DID NOT STEAL.', 'stolenrobot', 1, 0, 1)
  actor.addMessage('CLICK A LINKED NODE TO JUMP THE CONVOY THERE. BATTLES WAIT ON RED NODES. THE HANGAR REFITS YOUR SHIP. POINTS BUY REPAIRS.', 'stolenrobot', 2, 0, 0)
end
