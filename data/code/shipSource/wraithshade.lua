-- Wraithshade: An Illusory copy of the Wraith. It fades when a Wraith falls.
function init()
        c.name = 'Wraithshade'
        c.displayName = 'Wraithshade'
        c.desc = "An Illusory copy of the Wraith. It fades when a Wraith falls."
        c.gfxFile = 'wraithshade.png'
        c.class = 'fighter'
        c.behavior = 'boss_wraith'
        c.mass = 20
        c.stat.armour = 40
        c.stat.maxSpeed = 230
        c.stat.turnRate = 160
        c.stat.thrust = 0.6
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('wraithshade.png')
        c.add_comp('gun_needler', 0, -2, 1, 0)
        c.add_comp('Phantom Core', 0, 1, 1, 0)
end
