-- Glob: A glob of goop. Flies straight and bursts into a spray where it lands.
function init()
        c.name = 'Glob'
        c.displayName = 'Glob'
        c.desc = 'A glob of goop. Flies straight and bursts into a spray where it lands.'
        c.gfxFile = 'glob.png'
        c.class = 'fighter'
        c.behavior = 'goop'
        c.mass = 2
        c.stat.armour = 3
        c.stat.maxSpeed = 220
        c.stat.turnRate = 60
        c.stat.thrust = 0.6
        c.ord = 1
        c.emitFX = 0
        c.bio = 1
        c.material = 2
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('glob.png')
        c.add_comp('gun_warhead', 0, 0, 1, 0)
end
