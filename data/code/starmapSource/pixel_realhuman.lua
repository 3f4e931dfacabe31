-- Brannoch Vey, ore hauler, who has to keep telling the warbrain he is a
-- real human. He never sits a battle out: always mobilized.
function setup()
  actor.setShipIcon('zukhov.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.name = 'realhuman'
  actor.displayName = 'Brannoch Vey, ore hauler. Flies every battle, rested or not.'
  actor.portrait = 'realhuman'
  actor.repairTime = 2
  actor.addWave('Zukhov', 1, 0, 'realhuman', 'survivor', 1)
  wave.faction = 2
  actor.addMessage('Took you long enough. Vey, Brannoch. I haul ore. Hauled. Whatever.', '', 6, 0, 1)
  actor.addMessage('SCANNING... PROBABILITY THIS IS A REAL HUMAN: FORTY PERCENT.', 'stolenrobot', 6, 0, 1)
  actor.addMessage('I am a REAL HUMAN, you tin bucket. Point me at something to shoot.', '', 6, 0, 1)
  actor.addEvent('fleet', 7)
  actor.addClickText('Real human, reporting. Again.')
  actor.addClickText('I do not need a rest. Rest is for people with homes.')
  actor.addClickText('Forty percent. I will show it forty percent.')
end
