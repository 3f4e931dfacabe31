-- Jammer: A pirate jamming ship. Steered in close, it pulses to stun everything near.
function init()
        c.name = 'Jammer'
        c.displayName = 'Jammer'
        c.desc = 'A pirate jamming ship. Steered in close, it pulses to stun everything near.'
        c.gfxFile = 'jammer.png'
        c.class = 'gunship'
        c.behavior = 'goto'
        c.mass = 14
        c.stat.armour = 30
        c.stat.maxSpeed = 130
        c.stat.turnRate = 180
        c.stat.thrust = 0.4
        c.setTrailRGB(200, 120, 255)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('jammer.png')
        c.add_comp('gun_pulse', 0, -2, 1, 0)
        c.add_comp('EMP Emitter', 0, 1, 1, 0)
end
