-- StationTurret1: A gun tower of a station: autocannons.
function init()
        c.name = 'StationTurret1'
        c.displayName = 'StationTurret1'
        c.desc = 'A gun tower of a station: autocannons.'
        c.gfxFile = 'stationturret1.png'
        c.class = 'gunship'
        c.behavior = 'turret'
        c.mass = 30
        c.stat.armour = 50
        c.stat.maxSpeed = 0
        c.stat.turnRate = 150
        c.stat.thrust = 0
        c.emitFX = 0
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('stationturret1.png')
        c.add_comp('gun_autocannon', 0, -1, 1, 0)
        c.add_comp('gun_autocannon', 0, 1, 1, 0)
end
