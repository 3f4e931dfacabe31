-- The drive every hull carries: green tiles of a shape image place one each.
function init()
        c.name = 'engine'
        c.desc = 'Main drive. Pushes the ship forward; hold afterburn for a burst of speed.'
        c.class = 'engine'
        c.mass = 1
        c.cost = 0
        c.playable = 1
        c.setShape(0)
        c.bonus.thrust = 0.05
end
