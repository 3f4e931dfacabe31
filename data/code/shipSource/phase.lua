-- Phase: A skipping fighter. Sparks before it jumps behind you.
function init()
        c.name = 'Phase'
        c.displayName = 'Phase'
        c.desc = 'A skipping fighter. Sparks before it jumps behind you.'
        c.gfxFile = 'phase.png'
        c.class = 'fighter'
        c.behavior = 'phaser'
        c.mass = 9
        c.stat.armour = 18
        c.stat.maxSpeed = 230
        c.stat.turnRate = 300
        c.stat.thrust = 0.55
        c.setTrailRGB(255, 140, 220)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('phase.png')
        c.add_comp('gun_scattergun', 0, -1, 1, 0)
        c.add_comp('Skip Drive', -1, 1, 1, 0)
end
