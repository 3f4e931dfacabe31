-- Passive cooling for the guns.
function init()
        c.name = 'Coolant Tank'
        c.desc = 'Chilled coolant lines. The guns overheat less; always on, nothing to press.'
        c.class = 'misc'
        c.mass = 1
        c.cost = 250
        c.playable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Coolant'
        c.setShape(1)
end
