-- Ellis Grace, chart-maker of the home fleet. With her in the fleet every
-- node of the chart is shown.
function setup()
  actor.setShipIcon('lamjet.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.name = 'egrace'
  actor.displayName = 'Ellis Grace, chart-maker. Her charts show every node of the leg.'
  actor.portrait = 'egrace'
  actor.repairTime = 3
  actor.addWave('Lamjet', 1, 0, 'egrace', 'survivor', 1)
  wave.faction = 2
  actor.addMessage('Grace, fleet cartography. I have been mapping this mess for weeks, waiting for someone to show it to.', '', 6, 0, 1)
  actor.addMessage('Here. Every lane, every node. Try not to fly into the red ones unless you mean to.', '', 6, 0, 1)
  actor.addEvent('fleet', 7)
  actor.addClickText('The chart is only as good as the pilot who reads it.')
  actor.addClickText('Left lane is shorter. Right lane is safer. Pick one.')
  actor.addClickText('I drew that gate three times before I believed it.')
end
