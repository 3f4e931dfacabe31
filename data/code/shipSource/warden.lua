-- Warden: A shielded turret. Raises its shield bubble whenever it is hit hard.
function init()
        c.name = 'Warden'
        c.displayName = 'Warden'
        c.desc = 'A shielded turret. Raises its shield bubble whenever it is hit hard.'
        c.gfxFile = 'warden.png'
        c.class = 'gunship'
        c.behavior = 'shieldturret'
        c.mass = 30
        c.stat.armour = 35
        c.stat.maxSpeed = 30
        c.stat.turnRate = 120
        c.stat.thrust = 0.1
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('warden.png')
        c.add_comp('gun_pulse', 0, -2, 1, 0)
        c.add_comp('Shield Projector', -1, 1, 1, 0)
end
