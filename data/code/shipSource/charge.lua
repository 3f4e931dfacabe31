-- Charge: A timed charge. Burns what comes near with a short beam, then bursts.
function init()
        c.name = 'Charge'
        c.displayName = 'Charge'
        c.desc = 'A timed charge. Burns what comes near with a short beam, then bursts.'
        c.gfxFile = 'charge.png'
        c.class = 'fighter'
        c.behavior = 'bomb'
        c.mass = 4
        c.stat.armour = 6
        c.stat.maxSpeed = 60
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.ord = 1
        c.emitFX = 0
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('charge.png')
        c.add_comp('gun_cutterbeam', 0, -1, 1, 0)
        c.add_comp('gun_blastcharge', 0, 1, 1, 0)
end
