-- VectorClassic: The old arrowhead design. Nimble and simple, loved by veterans.
function init()
        c.name = 'VectorClassic'
        c.displayName = 'Vector Classic'
        c.desc = 'The old arrowhead design. Nimble and simple, loved by veterans.'
        c.gfxFile = 'vectorclassic.png'
        c.class = 'fighter'
        c.mass = 7
        c.stat.armour = 14
        c.stat.maxSpeed = 180
        c.stat.turnRate = 380
        c.stat.thrust = 0.40
        c.cost = 600
        c.unlockable = 1
        c.setTrailRGB(230, 230, 255)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('vectorclassic.png')
end
