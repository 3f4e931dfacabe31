-- Galleon: A capital ship. Ploughs ahead with turrets blazing and fires torpedoes.
function init()
        c.name = 'Galleon'
        c.displayName = 'Galleon'
        c.desc = 'A capital ship. Ploughs ahead with turrets blazing and fires torpedoes.'
        c.gfxFile = 'galleon.png'
        c.class = 'frigate'
        c.behavior = 'capitolship'
        c.mass = 80
        c.stat.armour = 140
        c.stat.maxSpeed = 90
        c.stat.turnRate = 60
        c.stat.thrust = 0.25
        c.explodeShake = 5
        c.setTrailRGB(255, 160, 60)
        c.trailScale = 1.8
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('galleon.png')
        c.add_comp('gun_torpedotube', 0, -4, 1, 0)
        c.add_comp('gun_pulse', -3, -2, 1, 0)
        c.add_comp('gun_pulse', 3, -2, 1, 0)
        c.add_comp('gun_autocannon', 0, -5, 1, 0)
end
