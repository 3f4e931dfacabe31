-- Flicker: A blinking turret. Jumps close to its target every few seconds.
function init()
        c.name = 'Flicker'
        c.displayName = 'Flicker'
        c.desc = 'A blinking turret. Jumps close to its target every few seconds.'
        c.gfxFile = 'flicker.png'
        c.class = 'gunship'
        c.behavior = 'blinkturret'
        c.mass = 14
        c.stat.armour = 16
        c.stat.maxSpeed = 60
        c.stat.turnRate = 240
        c.stat.thrust = 0.2
        c.emitFX = 0
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('flicker.png')
        c.add_comp('gun_needler', 0, -2, 1, 0)
        c.add_comp('Blink Drive', -1, 1, 1, 0)
end
