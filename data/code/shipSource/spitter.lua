-- Spitter: A bloated gunship. Lobs globs of goop that burst where they land.
function init()
        c.name = 'Spitter'
        c.displayName = 'Spitter'
        c.desc = 'A bloated gunship. Lobs globs of goop that burst where they land.'
        c.gfxFile = 'spitter.png'
        c.class = 'gunship'
        c.behavior = 'circleandshoot'
        c.mass = 16
        c.stat.armour = 26
        c.stat.maxSpeed = 120
        c.stat.turnRate = 160
        c.stat.thrust = 0.35
        c.bio = 1
        c.material = 2
        c.setTrailRGB(170, 230, 90)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('spitter.png')
        c.add_comp('gun_spitter', 0, -2, 1, 0)
end
