-- Skimmer: A hit-and-run raider flown by the "skirmisher" AI script: one close volley, then away.
function init()
        c.name = 'Skimmer'
        c.displayName = 'Skimmer'
        c.desc = 'A hit-and-run raider flown by the skirmisher AI script: one close volley, then away.'
        c.gfxFile = 'skimmer.png'
        c.class = 'fighter'
        c.behavior = 'skirmisher'
        c.mass = 6
        c.stat.armour = 9
        c.stat.maxSpeed = 210
        c.stat.turnRate = 380
        c.stat.thrust = 0.5
        c.setTrailRGB(120, 255, 200)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('skimmer.png')
        c.add_comp('gun_scattergun', -1, -1, 1, 0)
end
