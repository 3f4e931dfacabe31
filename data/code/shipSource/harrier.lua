-- Harrier: A strike fighter. Makes fast passes at its target and launches Dart missiles.
function init()
        c.name = 'Harrier'
        c.displayName = 'Harrier'
        c.desc = 'A strike fighter. Makes fast passes at its target and launches Dart missiles.'
        c.gfxFile = 'harrier.png'
        c.class = 'fighter'
        c.behavior = 'flyby'
        c.mass = 8
        c.stat.armour = 14
        c.stat.maxSpeed = 230
        c.stat.turnRate = 260
        c.stat.thrust = 0.5
        c.setTrailRGB(255, 200, 120)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('harrier.png')
        c.add_comp('gun_dartrack', 0, -2, 1, 0)
        c.add_comp('gun_sidewinder', -2, -2, 1, 0)
        c.add_comp('gun_sidewinder', 2, -2, 1, 0)
end
