-- Warbird: A sturdy all-round fighter with a centre turret and two angled mounts.
function init()
        c.name = 'Warbird'
        c.displayName = 'Warbird'
        c.desc = 'A sturdy all-round fighter with a centre turret and two angled mounts.'
        c.gfxFile = 'warbird.png'
        c.class = 'fighter'
        c.mass = 9
        c.stat.armour = 18
        c.stat.maxSpeed = 165
        c.stat.turnRate = 330
        c.stat.thrust = 0.38
        c.cost = 0
        c.setTrailRGB(255, 170, 80)
        c.setDebrisRGB(120, 140, 110)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('warbird.png')
end
