-- Urchin2: A spined urchin of the Reef. Clamps shut when hurt.
function init()
        c.name = 'Urchin2'
        c.displayName = 'Urchin2'
        c.desc = "A spined urchin of the Reef. Clamps shut when hurt."
        c.gfxFile = 'urchin2.png'
        c.class = 'gunship'
        c.behavior = 'spiker'
        c.mass = 10
        c.stat.armour = 50
        c.stat.maxSpeed = 0
        c.stat.turnRate = 90
        c.stat.thrust = 0
        c.material = 2
        c.bio = 1
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('urchin2.png')
        c.add_comp('gun_needler', 0, 0, 1, 0)
end
