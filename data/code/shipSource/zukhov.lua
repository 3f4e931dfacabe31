-- Zukhov: A slow, heavy gunship: three forward mounts, two turrets and rear guns.
function init()
        c.name = 'Zukhov'
        c.displayName = 'Zukhov'
        c.desc = 'A slow, heavy gunship: three forward mounts, two turrets and rear guns.'
        c.gfxFile = 'zukhov.png'
        c.class = 'gunship'
        c.mass = 14
        c.stat.armour = 28
        c.stat.maxSpeed = 135
        c.stat.turnRate = 250
        c.stat.thrust = 0.34
        c.cost = 0
        c.setTrailRGB(255, 110, 90)
        c.backstabbable = 1
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('zukhov.png')
end
