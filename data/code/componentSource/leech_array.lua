-- Points become repairs.
function init()
        c.name = 'Leech Array'
        c.desc = 'Collected points mend the hull instead of counting toward your score; always on.'
        c.class = 'misc'
        c.mass = 1
        c.cost = 500
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Vampiric'
        c.setShape(0)
end
