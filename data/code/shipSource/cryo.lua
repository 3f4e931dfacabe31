-- Cryo: A cryopod with a sleeper inside. Its beam shields whoever wakes it.
function init()
        c.name = 'Cryo'
        c.displayName = 'Cryo'
        c.desc = 'A cryopod with a sleeper inside. Its beam shields whoever wakes it.'
        c.gfxFile = 'cryo.png'
        c.class = 'fighter'
        c.behavior = 'cryopod'
        c.mass = 8
        c.stat.armour = 20
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('cryo.png')
        c.add_comp('gun_cryobeam', 0, -1, 1, 0)
end
