-- Aspoke: A spoke of Axel. Holds its place on the ring and burns what comes near.
function init()
        c.name = 'Aspoke'
        c.displayName = 'Aspoke'
        c.desc = "A spoke of Axel. Holds its place on the ring and burns what comes near."
        c.gfxFile = 'aspoke.png'
        c.class = 'gunship'
        c.behavior = 'boss_aspoke'
        c.mass = 12
        c.stat.armour = 36
        c.stat.maxSpeed = 260
        c.stat.turnRate = 180
        c.stat.thrust = 0.6
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('aspoke.png')
        c.add_comp('gun_cutterbeam', 0, 0, 1, 0)
end
