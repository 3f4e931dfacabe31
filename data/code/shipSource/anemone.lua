-- Anemone: A stinging polyp of the Reef.
function init()
        c.name = 'Anemone'
        c.displayName = 'Anemone'
        c.desc = "A stinging polyp of the Reef."
        c.gfxFile = 'anemone.png'
        c.class = 'gunship'
        c.behavior = 'anemone'
        c.mass = 10
        c.stat.armour = 40
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.material = 2
        c.bio = 1
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('anemone.png')
        c.add_comp('gun_needler', 0, 0, 1, 0)
end
