-- Cuttlekin: A young cuttlefish. Keeps close to its big one.
function init()
        c.name = 'Cuttlekin'
        c.displayName = 'Cuttlekin'
        c.desc = "A young cuttlefish. Keeps close to its big one."
        c.gfxFile = 'cuttlekin.png'
        c.class = 'gunship'
        c.behavior = 'cuttlefish_small'
        c.mass = 15
        c.stat.armour = 45
        c.stat.maxSpeed = 180
        c.stat.turnRate = 150
        c.stat.thrust = 0.5
        c.material = 2
        c.bio = 1
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('cuttlekin.png')
end
