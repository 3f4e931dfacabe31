-- Sentry: A fixed gun platform. Turns toward anything hostile in reach and fires its autocannon.
function init()
        c.name = 'Sentry'
        c.displayName = 'Sentry'
        c.desc = 'A fixed gun platform. Turns toward anything hostile in reach and fires its autocannon.'
        c.gfxFile = 'sentry.png'
        c.class = 'gunship'
        c.behavior = 'turret'
        c.mass = 30
        c.stat.armour = 40
        c.stat.maxSpeed = 40
        c.stat.turnRate = 90
        c.stat.thrust = 0.1
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('sentry.png')
        c.add_comp('gun_autocannon', 0, 0, 1, 0)
end
