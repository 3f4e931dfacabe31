-- Lamjet: A light, quick starter fighter with two engines and one forward gun mount.
function init()
        c.name = 'Lamjet'
        c.displayName = 'Lamjet'
        c.desc = 'A light, quick starter fighter with two engines and one forward gun mount.'
        c.gfxFile = 'lamjet.png'
        c.class = 'fighter'
        c.mass = 6
        c.stat.armour = 12
        c.stat.maxSpeed = 190
        c.stat.turnRate = 400
        c.stat.thrust = 0.42
        c.cost = 0
        c.setTrailRGB(120, 200, 255)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('lamjet.png')
end
