-- Dodongo: A fortress in a gravity well, guarded by peons and bubble nodes.
function init()
        c.name = 'Dodongo'
        c.displayName = 'Dodongo'
        c.desc = "A fortress in a gravity well, guarded by peons and bubble nodes."
        c.gfxFile = 'dodongo.png'
        c.class = 'gunship'
        c.behavior = 'boss_dodongo'
        c.mass = 400
        c.stat.armour = 650
        c.stat.maxSpeed = 20
        c.stat.turnRate = 40
        c.stat.thrust = 0.1
        c.setExplodeSound('boss_death.wav')
        c.load_cshape('dodongo.png')
        c.add_comp('boss_ringthrower', 0, -2, 1, 0)
        c.add_comp('boss_spiral', 0, 2, 1, 0)
        c.add_comp('boss_hatch', 1, 0, 1, 0)
end
