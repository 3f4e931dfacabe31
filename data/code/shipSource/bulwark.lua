-- Bulwark: A slab of armour with a shotgun nose. Blinks away from every heavy blow, leaving raiders behind.
function init()
        c.name = 'Bulwark'
        c.displayName = 'Bulwark'
        c.desc = "A slab of armour with a shotgun nose. Blinks away from every heavy blow, leaving raiders behind."
        c.gfxFile = 'bulwark.png'
        c.class = 'gunship'
        c.behavior = 'boss_bulwark'
        c.mass = 120
        c.stat.armour = 420
        c.stat.maxSpeed = 110
        c.stat.turnRate = 60
        c.stat.thrust = 0.35
        c.setExplodeSound('boss_death.wav')
        c.load_cshape('bulwark.png')
        c.add_comp('boss_shotgun', 0, -3, 1, 0)
        c.add_comp('gun_pulse', -2, -1, 1, 0)
        c.add_comp('gun_pulse', 2, -1, 1, 0)
        c.add_comp('boss_summoner', 0, 1, 1, 0)
        c.add_comp('boss_blink', 1, 1, 1, 0)
end
