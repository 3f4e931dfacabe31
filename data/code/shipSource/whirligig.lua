-- Whirligig: A spinning sprinkler that sprays bolts in every direction.
function init()
        c.name = 'Whirligig'
        c.displayName = 'Whirligig'
        c.desc = 'A spinning sprinkler that sprays bolts in every direction.'
        c.gfxFile = 'whirligig.png'
        c.class = 'gunship'
        c.behavior = 'spinner'
        c.mass = 25
        c.stat.armour = 25
        c.stat.maxSpeed = 30
        c.stat.turnRate = 90
        c.stat.thrust = 0.1
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('whirligig.png')
        c.add_comp('gun_pulse', 0, -4, 1, 0)
        c.add_comp('gun_pulse', 0, 4, 1, 0)
end
