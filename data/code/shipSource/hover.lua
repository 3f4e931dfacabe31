-- Hover: A hover turret. Slides to a new spot, stops, then hammers away.
function init()
        c.name = 'Hover'
        c.displayName = 'Hover'
        c.desc = 'A hover turret. Slides to a new spot, stops, then hammers away.'
        c.gfxFile = 'hover.png'
        c.class = 'gunship'
        c.behavior = 'strafeturret'
        c.mass = 20
        c.stat.armour = 30
        c.stat.maxSpeed = 140
        c.stat.turnRate = 200
        c.stat.thrust = 0.4
        c.setTrailRGB(255, 160, 60)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('hover.png')
        c.add_comp('gun_repeater', 0, -3, 1, 0)
end
