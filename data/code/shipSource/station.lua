-- Station: A pirate station. Circles the field with its two gun towers at its sides.
function init()
        c.name = 'Station'
        c.displayName = 'Station'
        c.desc = 'A pirate station. Circles the field with its two gun towers at its sides.'
        c.gfxFile = 'station.png'
        c.class = 'frigate'
        c.behavior = 'station'
        c.mass = 120
        c.stat.armour = 220
        c.stat.maxSpeed = 50
        c.stat.turnRate = 30
        c.stat.thrust = 0.15
        c.explodeShake = 6
        c.setTrailRGB(255, 160, 60)
        c.trailScale = 2
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('station.png')
end
