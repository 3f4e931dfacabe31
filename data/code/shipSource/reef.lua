-- Reef: A living reef grown over with anemones, pukers, urchins and oysters.
function init()
        c.name = 'Reef'
        c.displayName = 'Reef'
        c.desc = "A living reef grown over with anemones, pukers, urchins and oysters."
        c.gfxFile = 'reef.png'
        c.class = 'gunship'
        c.behavior = 'boss_reef'
        c.mass = 220
        c.stat.armour = 520
        c.stat.maxSpeed = 70
        c.stat.turnRate = 40
        c.stat.thrust = 0.3
        c.material = 2
        c.bio = 1
        c.setExplodeSound('boss_death.wav')
        c.load_cshape('reef.png')
        c.add_comp('boss_spines', 0, -2, 1, 0)
        c.add_comp('boss_bloom', 0, 1, 1, 0)
end
