-- Wraith: A cloaked hunter. Fights unseen while its armour holds, then leaves copies of itself behind.
function init()
        c.name = 'Wraith'
        c.displayName = 'Wraith'
        c.desc = "A cloaked hunter. Fights unseen while its armour holds, then leaves copies of itself behind."
        c.gfxFile = 'wraith.png'
        c.class = 'fighter'
        c.behavior = 'boss_wraith'
        c.mass = 60
        c.stat.armour = 280
        c.stat.maxSpeed = 230
        c.stat.turnRate = 160
        c.stat.thrust = 0.6
        c.setExplodeSound('boss_death.wav')
        c.load_cshape('wraith.png')
        c.add_comp('gun_needler', 0, -2, 1, 0)
        c.add_comp('boss_mirror', 0, 1, 1, 0)
        c.add_comp('boss_blink', -1, 1, 1, 0)
        c.add_comp('boss_cloak', 1, 1, 1, 0)
end
