-- Angelpod: A rescue pod in the Archangel's care.
function init()
        c.name = 'Angelpod'
        c.displayName = 'Angelpod'
        c.desc = "A rescue pod in the Archangel's care."
        c.gfxFile = 'angelpod.png'
        c.class = 'gunship'
        c.behavior = 'boss_angelpod'
        c.mass = 10
        c.stat.armour = 30
        c.stat.maxSpeed = 40
        c.stat.turnRate = 30
        c.stat.thrust = 0.1
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('angelpod.png')
end
