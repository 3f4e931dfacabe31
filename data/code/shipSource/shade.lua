-- Shade: A cloaked raider. Slips in unseen, flickers into view, then fires.
function init()
        c.name = 'Shade'
        c.displayName = 'Shade'
        c.desc = 'A cloaked raider. Slips in unseen, flickers into view, then fires.'
        c.gfxFile = 'shade.png'
        c.class = 'fighter'
        c.behavior = 'stalker'
        c.mass = 9
        c.stat.armour = 16
        c.stat.maxSpeed = 240
        c.stat.turnRate = 300
        c.stat.thrust = 0.55
        c.setTrailRGB(120, 120, 200)
        c.trailScale = 0.6
        c.setExplodeSound('explosion_small.wav')
        c.load_cshape('shade.png')
        c.add_comp('gun_pulse', 0, -1, 1, 0)
        c.add_comp('Cloak Field', 0, 1, 1, 0)
end
