-- Axel: A hub of spokes with a great sweeping beam.
function init()
        c.name = 'Axel'
        c.displayName = 'Axel'
        c.desc = "A hub of spokes with a great sweeping beam."
        c.gfxFile = 'axel.png'
        c.class = 'gunship'
        c.behavior = 'boss_axel'
        c.mass = 110
        c.stat.armour = 460
        c.stat.maxSpeed = 150
        c.stat.turnRate = 90
        c.stat.thrust = 0.45
        c.setExplodeSound('boss_death.wav')
        c.load_cshape('axel.png')
        c.add_comp('gun_repeater', 0, -2, 1, 0)
        c.add_comp('boss_axelbeam', 0, 0, 1, 0)
        c.add_comp('boss_spokeforge', -1, 1, 1, 0)
        c.add_comp('boss_pulsar', 1, 1, 1, 0)
end
