-- Spire: A pirate claim beacon. Hold still beside it for five seconds and it is yours.
function init()
        c.name = 'Spire'
        c.displayName = 'Spire'
        c.desc = 'A pirate claim beacon. Hold still beside it for five seconds and it is yours.'
        c.gfxFile = 'spire.png'
        c.class = 'gunship'
        c.behavior = 'beacon'
        c.mass = 40
        c.stat.armour = 30
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.stationary = 1
        c.emitFX = 0
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('spire.png')
        c.add_comp('gun_cryobeam', 0, -2, 1, 0)
end
