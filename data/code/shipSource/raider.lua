-- Raider: The standard pirate fighter. Circles its prey and fires a turret bolt.
function init()
        c.name = 'Raider'
        c.displayName = 'Raider'
        c.desc = 'The standard pirate fighter. Circles its prey and fires a turret bolt.'
        c.gfxFile = 'raider.png'
        c.class = 'fighter'
        c.behavior = 'circleandshoot'
        c.mass = 7
        c.stat.armour = 12
        c.stat.maxSpeed = 170
        c.stat.turnRate = 300
        c.stat.thrust = 0.4
        c.setTrailRGB(255, 90, 60)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('raider.png')
        c.add_comp('gun_pulse', 0, -1, 1, 0)
end
