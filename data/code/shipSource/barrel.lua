-- Barrel: A drum of loose ordnance. Shoot it and stand well back.
function init()
        c.name = 'Barrel'
        c.displayName = 'Barrel'
        c.desc = 'A drum of loose ordnance. Shoot it and stand well back.'
        c.gfxFile = 'barrel.png'
        c.class = 'fighter'
        c.behavior = 'ordinance'
        c.mass = 20
        c.stat.armour = 6
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.emitFX = 0
        c.iconable = 0
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('barrel.png')
        c.add_comp('gun_warhead', 0, -1, 1, 0)
        c.add_comp('gun_warhead', 0, 1, 1, 0)
end
