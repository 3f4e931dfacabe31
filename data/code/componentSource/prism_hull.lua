-- Reflected shots split in two.
function init()
        c.name = 'Prism Hull'
        c.desc = 'Faceted plating. Shots your shield reflects split into two; always on, nothing to press.'
        c.class = 'misc'
        c.mass = 1
        c.cost = 450
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Prism'
        c.setShape(0)
end
