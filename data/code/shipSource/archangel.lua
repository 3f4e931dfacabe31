-- Archangel: A warship ringed by turrets, shields and a wheel of beams.
function init()
        c.name = 'Archangel'
        c.displayName = 'Archangel'
        c.desc = "A warship ringed by turrets, shields and a wheel of beams."
        c.gfxFile = 'archangel.png'
        c.class = 'gunship'
        c.behavior = 'boss_archangel'
        c.mass = 220
        c.stat.armour = 520
        c.stat.maxSpeed = 120
        c.stat.turnRate = 60
        c.stat.thrust = 0.35
        c.setExplodeSound('boss_death.wav')
        c.load_cshape('archangel.png')
        c.add_comp('gun_repeater', -1, -2, 1, 0)
        c.add_comp('gun_repeater', 1, -2, 1, 0)
        c.add_comp('boss_volley', 0, 1, 1, 0)
end
