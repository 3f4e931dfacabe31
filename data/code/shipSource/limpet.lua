-- Limpet: A spiked mine. Creeps toward anything hostile close by and bursts on contact.
function init()
        c.name = 'Limpet'
        c.displayName = 'Limpet'
        c.desc = 'A spiked mine. Creeps toward anything hostile close by and bursts on contact.'
        c.gfxFile = 'limpet.png'
        c.class = 'fighter'
        c.behavior = 'mine'
        c.mass = 3
        c.stat.armour = 4
        c.stat.maxSpeed = 90
        c.stat.turnRate = 90
        c.stat.thrust = 0.3
        c.ord = 1
        c.emitFX = 0
        c.bio = 1
        c.material = 2
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('limpet.png')
        c.add_comp('gun_warhead', 0, 0, 1, 0)
end
