-- Carapace: An armoured gunship. Shields itself while it closes in, then opens fire.
function init()
        c.name = 'Carapace'
        c.displayName = 'Carapace'
        c.desc = 'An armoured gunship. Shields itself while it closes in, then opens fire.'
        c.gfxFile = 'carapace.png'
        c.class = 'gunship'
        c.behavior = 'pillbug'
        c.mass = 16
        c.stat.armour = 30
        c.stat.maxSpeed = 150
        c.stat.turnRate = 160
        c.stat.thrust = 0.35
        c.setTrailRGB(200, 220, 120)
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('carapace.png')
        c.add_comp('gun_repeater', 0, -3, 1, 0)
end
