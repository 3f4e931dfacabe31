-- Angelspoke: A spoke of the Archangel's wheel.
function init()
        c.name = 'Angelspoke'
        c.displayName = 'Angelspoke'
        c.desc = "A spoke of the Archangel's wheel."
        c.gfxFile = 'angelspoke.png'
        c.class = 'gunship'
        c.behavior = 'boss_angelspoke'
        c.mass = 10
        c.stat.armour = 40
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('angelspoke.png')
        c.add_comp('boss_wheelbeam', 0, 0, 1, 0)
end
