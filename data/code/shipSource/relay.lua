-- Relay: A switch the stage can read: a hit lights it for three and a half seconds.
function init()
        c.name = 'Relay'
        c.displayName = 'Relay'
        c.desc = 'A switch the stage can read: a hit lights it for three and a half seconds.'
        c.gfxFile = 'relay.png'
        c.class = 'gunship'
        c.behavior = 'switch'
        c.mass = 50
        c.stat.armour = 20
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.stationary = 1
        c.emitFX = 0
        c.iconable = 0
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('relay.png')
end
