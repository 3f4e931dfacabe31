-- Cuttlefish: A gentle giant of the deep lanes. Coos at pilots who mean no harm.
function init()
        c.name = 'Cuttlefish'
        c.displayName = 'Cuttlefish'
        c.desc = "A gentle giant of the deep lanes. Coos at pilots who mean no harm."
        c.gfxFile = 'cuttlefish.png'
        c.class = 'gunship'
        c.behavior = 'cuttlefish'
        c.mass = 80
        c.stat.armour = 300
        c.stat.maxSpeed = 120
        c.stat.turnRate = 90
        c.stat.thrust = 0.3
        c.material = 2
        c.bio = 1
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('cuttlefish.png')
end
