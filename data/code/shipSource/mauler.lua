-- Mauler: A brawler with a scattergun. Closes in to point-blank range between reloads.
function init()
        c.name = 'Mauler'
        c.displayName = 'Mauler'
        c.desc = 'A brawler with a scattergun. Closes in to point-blank range between reloads.'
        c.gfxFile = 'mauler.png'
        c.class = 'fighter'
        c.behavior = 'claws'
        c.mass = 9
        c.stat.armour = 18
        c.stat.maxSpeed = 200
        c.stat.turnRate = 300
        c.stat.thrust = 0.5
        c.setTrailRGB(255, 80, 60)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('mauler.png')
        c.add_comp('gun_scattergun', 0, -2, 1, 0)
end
