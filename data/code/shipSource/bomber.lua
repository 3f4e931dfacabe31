-- Bomber: A slow bomber. Drops timed charges that lock on and burst.
function init()
        c.name = 'Bomber'
        c.displayName = 'Bomber'
        c.desc = 'A slow bomber. Drops timed charges that lock on and burst.'
        c.gfxFile = 'bomber.png'
        c.class = 'gunship'
        c.behavior = 'circleandshoot'
        c.mass = 24
        c.stat.armour = 40
        c.stat.maxSpeed = 110
        c.stat.turnRate = 120
        c.stat.thrust = 0.3
        c.setTrailRGB(255, 120, 60)
        c.trailScale = 1.2
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('bomber.png')
        c.add_comp('gun_bombrack', 0, 1, 1, 0)
        c.add_comp('gun_pulse', 0, -2, 1, 0)
end
