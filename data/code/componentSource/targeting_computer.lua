-- A gun add-on for range and shot speed.
function init()
        c.name = 'Targeting Computer'
        c.desc = 'Fits beside a gun. Plug it onto a gun tile for longer range and faster shots.'
        c.class = 'gun'
        c.addon = 1
        c.mass = 0.5
        c.cost = 300
        c.unlockable = 1
        c.setTile(0, 0)
        c.setAddon(0, 1)
        c.bonus.range = 0.2
        c.bonus.shotspeed = 0.15
end
