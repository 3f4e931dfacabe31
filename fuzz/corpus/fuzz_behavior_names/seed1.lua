stage.createShip('Raider', '', 0, 0, 3, 'flyby')
s.behavior = 'seeker'
