-- An engine add-on: its plug cell must sit on an engine tile.
function init()
        c.name = 'Booster Nozzle'
        c.desc = 'Fits behind an engine. Plug it onto an engine tile for more thrust and top speed.'
        c.class = 'engine'
        c.addon = 1
        c.mass = 0.5
        c.cost = 200
        c.playable = 1
        c.setTile(0, 0)
        c.setAddon(0, 1)
        c.bonus.thrust = 0.08
        c.bonus.maxSpeed = 20
end
