-- Hornet: A tiny interceptor. Very fast and agile, but thin-skinned.
function init()
        c.name = 'Hornet'
        c.displayName = 'Hornet'
        c.desc = 'A tiny interceptor. Very fast and agile, but thin-skinned.'
        c.gfxFile = 'hornet.png'
        c.class = 'fighter'
        c.mass = 5
        c.stat.armour = 10
        c.stat.maxSpeed = 205
        c.stat.turnRate = 450
        c.stat.thrust = 0.45
        c.cost = 800
        c.unlockable = 1
        c.setTrailRGB(255, 230, 90)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('hornet.png')
end
