-- Minat Oyelaran, a trader who sells whatever the battles leave behind: each
-- battle she flies and survives adds points to the bank.
function setup()
  actor.setShipIcon('hornet.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.name = 'minat'
  actor.displayName = 'Minat Oyelaran, trader. Sells the salvage of every battle she survives.'
  actor.portrait = 'minat'
  actor.repairTime = 3
  actor.addWave('Hornet', 1, 0, 'minat', 'survivor', 1)
  wave.faction = 2
  actor.addMessage('Oyelaran, free trader. You saved my cargo; I will make it worth your while.', '', 6, 0, 1)
  actor.addMessage('Every wreck you leave behind is money. Let me do the haggling.', '', 6, 0, 1)
  actor.addEvent('fleet', 7)
  actor.addClickText('Salvage rights are mine, profit is ours.')
  actor.addClickText('That raider had a very nice drive core. Had.')
  actor.addClickText('Points are points, even at the end of the world.')
end
