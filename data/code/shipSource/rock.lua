-- Rock: A drifting lump of stone. Blocks shots and ships; breaks up into dust.
function init()
        c.name = 'Rock'
        c.displayName = 'Rock'
        c.desc = 'A drifting lump of stone. Blocks shots and ships; breaks up into dust.'
        c.gfxFile = 'rock.png'
        c.class = 'fighter'
        c.behavior = 'inert'
        c.mass = 40
        c.stat.armour = 30
        c.stat.maxSpeed = 60
        c.stat.turnRate = 60
        c.stat.thrust = 0.1
        c.material = 1
        c.emitFX = 0
        c.hitScale = 0.9
        c.setDebrisRGB(120, 108, 96)
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('rock.png')
end
