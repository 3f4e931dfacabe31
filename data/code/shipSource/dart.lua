-- Dart: A small seeker missile. Chases its target and bursts on contact.
function init()
        c.name = 'Dart'
        c.displayName = 'Dart'
        c.desc = 'A small seeker missile. Chases its target and bursts on contact.'
        c.gfxFile = 'dart.png'
        c.class = 'fighter'
        c.behavior = 'seeker'
        c.mass = 2
        c.stat.armour = 3
        c.stat.maxSpeed = 340
        c.stat.turnRate = 280
        c.stat.thrust = 0.9
        c.ord = 1
        c.setTrailRGB(255, 120, 80)
        c.trailScale = 0.5
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('dart.png')
        c.add_comp('gun_warhead', 0, 0, 1, 0)
end
