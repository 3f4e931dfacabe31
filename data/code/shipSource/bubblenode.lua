-- Bubblenode: A node of the Dodongo's defense network. Shields itself when struck.
function init()
        c.name = 'Bubblenode'
        c.displayName = 'Bubblenode'
        c.desc = "A node of the Dodongo's defense network. Shields itself when struck."
        c.gfxFile = 'bubblenode.png'
        c.class = 'gunship'
        c.behavior = 'boss_dodongo_bubblenode'
        c.mass = 14
        c.stat.armour = 32
        c.stat.maxSpeed = 170
        c.stat.turnRate = 180
        c.stat.thrust = 0.45
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('bubblenode.png')
        c.add_comp('gun_cutterbeam', 0, 0, 1, 0)
end
