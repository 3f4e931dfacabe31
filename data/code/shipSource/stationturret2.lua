-- StationTurret2: A rocket tower of a station: a pod of missiles.
function init()
        c.name = 'StationTurret2'
        c.displayName = 'StationTurret2'
        c.desc = 'A rocket tower of a station: a pod of missiles.'
        c.gfxFile = 'stationturret2.png'
        c.class = 'gunship'
        c.behavior = 'turret'
        c.mass = 30
        c.stat.armour = 50
        c.stat.maxSpeed = 0
        c.stat.turnRate = 150
        c.stat.thrust = 0
        c.emitFX = 0
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('stationturret2.png')
        c.add_comp('gun_rocketpod', 0, 0, 1, 0)
end
