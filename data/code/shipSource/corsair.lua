-- Corsair: A raider frigate that steers like a ship of the line. Four engines.
function init()
        c.name = 'Corsair'
        c.displayName = 'Corsair'
        c.desc = 'A raider frigate that steers like a ship of the line. Four engines.'
        c.gfxFile = 'corsair.png'
        c.class = 'frigate'
        c.mass = 12
        c.stat.armour = 22
        c.stat.maxSpeed = 155
        c.stat.turnRate = 280
        c.stat.thrust = 0.36
        c.cost = 1200
        c.unlockable = 1
        c.setTrailRGB(170, 255, 140)
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('corsair.png')
end
