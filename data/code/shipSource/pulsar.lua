-- Pulsar: A pulsar drone. Hangs off the shoulder of its target and throws everything away when it dies.
function init()
        c.name = 'Pulsar'
        c.displayName = 'Pulsar'
        c.desc = 'A pulsar drone. Hangs off the shoulder of its target and throws everything away when it dies.'
        c.gfxFile = 'pulsar.png'
        c.class = 'fighter'
        c.behavior = 'pulsardrone'
        c.mass = 6
        c.stat.armour = 12
        c.stat.maxSpeed = 230
        c.stat.turnRate = 360
        c.stat.thrust = 0.6
        c.setTrailRGB(255, 230, 120)
        c.trailScale = 0.5
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('pulsar.png')
        c.add_comp('gun_needler', 0, -2, 1, 0)
        c.add_comp('Pulsar Core', 0, 1, 1, 0)
end
