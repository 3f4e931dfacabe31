-- Oyster: A Reef oyster. Shut it is out of reach; open it spits.
function init()
        c.name = 'Oyster'
        c.displayName = 'Oyster'
        c.desc = "A Reef oyster. Shut it is out of reach; open it spits."
        c.gfxFile = 'oyster.png'
        c.class = 'gunship'
        c.behavior = 'boss_reef_oyster'
        c.mass = 12
        c.stat.armour = 60
        c.stat.maxSpeed = 0
        c.stat.turnRate = 120
        c.stat.thrust = 0
        c.material = 2
        c.bio = 1
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('oyster.png')
        c.add_comp('gun_pulse', 0, 0, 1, 0)
end
