-- Crystal: A hard crystal growth. Shrugs off weak hits and reflects them.
function init()
        c.name = 'Crystal'
        c.displayName = 'Crystal'
        c.desc = 'A hard crystal growth. Shrugs off weak hits and reflects them.'
        c.gfxFile = 'crystal.png'
        c.class = 'fighter'
        c.behavior = 'reflector'
        c.mass = 30
        c.stat.armour = 60
        c.stat.maxSpeed = 40
        c.stat.turnRate = 60
        c.stat.thrust = 0.1
        c.material = 1
        c.emitFX = 0
        c.setDebrisRGB(150, 220, 255)
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('crystal.png')
end
