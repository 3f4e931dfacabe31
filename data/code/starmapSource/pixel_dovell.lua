-- Dovell Ashe, the home fleet's last field engineer: each battle he flies
-- and survives he patches the pilot's hull back to full.
function setup()
  actor.setShipIcon('bastion.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.name = 'dovell'
  actor.displayName = 'Dovell Ashe, field engineer. Patches your hull after every battle he survives.'
  actor.portrait = 'dovell'
  actor.repairTime = 4
  actor.addWave('Bastion', 1, 0, 'dovell', 'survivor', 1)
  wave.faction = 2
  actor.addMessage('Ashe. Engineer. Your hull sounds terrible from here.', '', 6, 0, 1)
  actor.addMessage('Keep me alive out there and I will keep you in one piece.', '', 6, 0, 1)
  actor.addEvent('fleet', 7)
  actor.addClickText('Hold still. No, the other still.')
  actor.addClickText('I have welded worse. Not much worse.')
  actor.addClickText('Bring the ship back. The ship. Not pieces of it.')
end
