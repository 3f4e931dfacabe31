-- Saucer: A saucer that never turns. Slides round its target, needling it.
function init()
        c.name = 'Saucer'
        c.displayName = 'Saucer'
        c.desc = 'A saucer that never turns. Slides round its target, needling it.'
        c.gfxFile = 'saucer.png'
        c.class = 'fighter'
        c.behavior = 'ufo'
        c.mass = 10
        c.stat.armour = 16
        c.stat.maxSpeed = 180
        c.stat.turnRate = 0
        c.stat.thrust = 0.5
        c.setTrailRGB(120, 255, 140)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('saucer.png')
        c.add_comp('gun_needler', 0, -1, 1, 0)
end
