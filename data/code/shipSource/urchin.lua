-- Urchin: A spined creature. Clamps shut when hurt, then sprays its target.
function init()
        c.name = 'Urchin'
        c.displayName = 'Urchin'
        c.desc = 'A spined creature. Clamps shut when hurt, then sprays its target.'
        c.gfxFile = 'urchin.png'
        c.class = 'gunship'
        c.behavior = 'spiker'
        c.mass = 20
        c.stat.armour = 26
        c.stat.maxSpeed = 20
        c.stat.turnRate = 120
        c.stat.thrust = 0.1
        c.bio = 1
        c.material = 2
        c.emitFX = 0
        c.setDebrisRGB(240, 160, 210)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('urchin.png')
        c.add_comp('gun_scattergun', 0, -1, 1, 0)
end
