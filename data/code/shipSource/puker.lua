-- Puker: A spitting gland of the Reef.
function init()
        c.name = 'Puker'
        c.displayName = 'Puker'
        c.desc = "A spitting gland of the Reef."
        c.gfxFile = 'puker.png'
        c.class = 'gunship'
        c.behavior = 'turret'
        c.mass = 10
        c.stat.armour = 45
        c.stat.maxSpeed = 0
        c.stat.turnRate = 90
        c.stat.thrust = 0
        c.material = 2
        c.bio = 1
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('puker.png')
        c.add_comp('gun_pulse', 0, 0, 1, 0)
end
