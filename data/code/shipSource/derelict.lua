-- Derelict: A disabled friendly fighter. Bump it to jump-start it and it fights beside you.
function init()
        c.name = 'Derelict'
        c.displayName = 'Derelict'
        c.desc = 'A disabled friendly fighter. Bump it to jump-start it and it fights beside you.'
        c.gfxFile = 'derelict.png'
        c.class = 'fighter'
        c.behavior = 'survivor'
        c.mass = 9
        c.stat.armour = 16
        c.stat.maxSpeed = 190
        c.stat.turnRate = 300
        c.stat.thrust = 0.45
        c.setTrailRGB(90, 200, 235)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('derelict.png')
        c.add_comp('gun_pulse', 0, -3, 1, 0)
end
