-- Node: A network node. Rings its target with its kind and burns it with linking beams.
function init()
        c.name = 'Node'
        c.displayName = 'Node'
        c.desc = 'A network node. Rings its target with its kind and burns it with linking beams.'
        c.gfxFile = 'node.png'
        c.class = 'gunship'
        c.behavior = 'node'
        c.mass = 14
        c.stat.armour = 24
        c.stat.maxSpeed = 160
        c.stat.turnRate = 180
        c.stat.thrust = 0.4
        c.setTrailRGB(255, 160, 90)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('node.png')
        c.add_comp('gun_cutterbeam', -1, -2, 1, 0)
        c.add_comp('gun_flak', 0, 1, 1, 0)
        c.add_comp('Blink Drive', -2, -1, 1, 0)
end
