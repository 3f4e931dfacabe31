-- Lias Korrin, hull painter, who has opinions about the pilot's colours in
-- the hangar.
function setup()
  actor.setShipIcon('warbird.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.name = 'lias'
  actor.displayName = 'Lias Korrin, hull painter. Has opinions about your colours.'
  actor.portrait = 'lias'
  actor.repairTime = 3
  actor.addWave('Warbird', 1, 0, 'lias', 'survivor', 1)
  wave.faction = 2
  actor.addMessage('Korrin. I painted half the home fleet. The good half.', '', 6, 0, 1)
  actor.addMessage('I will be in your hangar. Judging.', '', 6, 0, 1)
  actor.addEvent('fleet', 7)
  actor.addClickText('Amber trim. Trust me.')
  actor.addClickText('Nemesis ships have no taste at all. None.')
  actor.addClickText('If we die, at least we die well-painted.')
end
