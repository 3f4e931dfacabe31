-- Aegis: A shielded gun platform. Lights its shield when hurt; wait it out.
function init()
        c.name = 'Aegis'
        c.displayName = 'Aegis'
        c.desc = 'A shielded gun platform. Lights its shield when hurt; wait it out.'
        c.gfxFile = 'aegis.png'
        c.class = 'gunship'
        c.behavior = 'shieldturret'
        c.mass = 40
        c.stat.armour = 40
        c.stat.maxSpeed = 30
        c.stat.turnRate = 120
        c.stat.thrust = 0.1
        c.emitFX = 0
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('aegis.png')
        c.add_comp('gun_flak', 0, -2, 1, 0)
        c.add_comp('Shield Projector', -1, 1, 1, 0)
end
