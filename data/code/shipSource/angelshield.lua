-- Angelshield: A shield riding the Archangel's hull. Keeps the Archangel out of reach and wards its turrets.
function init()
        c.name = 'Angelshield'
        c.displayName = 'Angelshield'
        c.desc = "A shield riding the Archangel's hull. Keeps the Archangel out of reach and wards its turrets."
        c.gfxFile = 'angelshield.png'
        c.class = 'gunship'
        c.behavior = 'boss_angelshield'
        c.mass = 10
        c.stat.armour = 70
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('angelshield.png')
        c.add_comp('boss_ward', 0, 0, 1, 0)
end
