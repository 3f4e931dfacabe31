-- Bubble: A shield drone. Wraps nearby friends in a damage buffer; rams when alone.
function init()
        c.name = 'Bubble'
        c.displayName = 'Bubble'
        c.desc = 'A shield drone. Wraps nearby friends in a damage buffer; rams when alone.'
        c.gfxFile = 'bubble.png'
        c.class = 'fighter'
        c.behavior = 'bubbledrone'
        c.mass = 5
        c.stat.armour = 10
        c.stat.maxSpeed = 210
        c.stat.turnRate = 400
        c.stat.thrust = 0.6
        c.setTrailRGB(160, 255, 220)
        c.trailScale = 0.5
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('bubble.png')
        c.add_comp('gun_dronebeam', 0, 0, 1, 0)
end
