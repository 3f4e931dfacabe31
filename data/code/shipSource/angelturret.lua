-- Angelturret: A turret riding the Archangel's hull. Fires in bursts along its place.
function init()
        c.name = 'Angelturret'
        c.displayName = 'Angelturret'
        c.desc = "A turret riding the Archangel's hull. Fires in bursts along its place."
        c.gfxFile = 'angelturret.png'
        c.class = 'gunship'
        c.behavior = 'boss_angelturret'
        c.mass = 10
        c.stat.armour = 60
        c.stat.maxSpeed = 0
        c.stat.turnRate = 0
        c.stat.thrust = 0
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('angelturret.png')
        c.add_comp('gun_pulse', 0, 0, 1, 0)
end
