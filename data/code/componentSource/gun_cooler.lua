-- A gun add-on: plug it onto a gun for a faster rate of fire.
function init()
        c.name = 'Gun Cooler'
        c.desc = 'Fits beside a gun. Plug it onto a gun tile and that gun fires faster.'
        c.class = 'gun'
        c.addon = 1
        c.mass = 0.5
        c.cost = 250
        c.playable = 1
        c.setTile(0, 0)
        c.setAddon(1, 0)
        c.bonus.recycle = -0.15
end
