-- Vortex: A gravity knot. Pulls every ship within 350 pixels toward it.
function init()
        c.name = 'Vortex'
        c.displayName = 'Vortex'
        c.desc = 'A gravity knot. Pulls every ship within 350 pixels toward it.'
        c.gfxFile = 'vortex.png'
        c.class = 'gunship'
        c.behavior = 'blackhole'
        c.mass = 80
        c.stat.armour = 80
        c.stat.maxSpeed = 0
        c.stat.turnRate = 90
        c.stat.thrust = 0
        c.stationary = 1
        c.emitFX = 0
        c.material = 4
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('vortex.png')
end
