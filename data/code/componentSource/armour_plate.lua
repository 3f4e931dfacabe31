-- Light plating: a cheap pair of tiles that soaks a few hits.
function init()
        c.name = 'Armour Plate'
        c.desc = 'Two tiles of bolted plating. Adds armour at the cost of a little weight.'
        c.class = 'misc'
        c.mass = 1
        c.cost = 120
        c.playable = 1
        c.setShape(1)
        c.bonus.armour = 4
end
