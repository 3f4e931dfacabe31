-- Warp: the carrier that brings ships into a battle through a warp-in.
function init()
        c.name = 'Warp'
        c.displayName = 'Warp Gate'
        c.desc = 'A warp carrier. Ships arrive through it; it cannot be hurt or hit.'
        c.gfxFile = 'warp.png'
        c.class = 'carrier'
        c.mass = 50
        c.stationary = 1
        c.invulnerable = 1
        c.ignoreShipCollisions = 1
        c.ignoreShotCollisions = 1
        c.iconable = 0
        c.minimap = 0
        c.emitFX = 0
        c.material = 3
        c.setTrailRGB(120, 160, 255)
        c.load_cshape('warp.png')
end
