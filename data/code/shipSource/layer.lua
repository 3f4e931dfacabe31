-- Layer: A mine layer. Orbits its target, firing bolts and dropping Limpet mines.
function init()
        c.name = 'Layer'
        c.displayName = 'Layer'
        c.desc = 'A mine layer. Orbits its target, firing bolts and dropping Limpet mines.'
        c.gfxFile = 'layer.png'
        c.class = 'fighter'
        c.behavior = 'minelayer'
        c.mass = 12
        c.stat.armour = 20
        c.stat.maxSpeed = 170
        c.stat.turnRate = 220
        c.stat.thrust = 0.4
        c.setTrailRGB(90, 200, 235)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('layer.png')
        c.add_comp('gun_pulse', 0, -3, 1, 0)
        c.add_comp('gun_minerack', 0, 2, 1, 0)
end
