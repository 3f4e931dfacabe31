-- Torpedo: A heavy torpedo. Runs straight at its mark and bursts near it.
function init()
        c.name = 'Torpedo'
        c.displayName = 'Torpedo'
        c.desc = 'A heavy torpedo. Runs straight at its mark and bursts near it.'
        c.gfxFile = 'torpedo.png'
        c.class = 'fighter'
        c.behavior = 'torpedo'
        c.mass = 6
        c.stat.armour = 8
        c.stat.maxSpeed = 260
        c.stat.turnRate = 60
        c.stat.thrust = 0.7
        c.ord = 1
        c.setTrailRGB(255, 200, 90)
        c.trailScale = 0.7
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('torpedo.png')
        c.add_comp('gun_warhead', 0, -1, 1, 0)
        c.add_comp('gun_warhead', 0, 1, 1, 0)
end
