-- A reinforced prow for ramming.
function init()
        c.name = 'Ram Prow'
        c.desc = 'A reinforced prow. Ramming hurts you far less, and hurts them more.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 300
        c.unlockable = 1
        c.abilityName = 'Cowcatcher'
        c.drawActivateControl = 0
        c.setShape(0)
        c.addFortify(6, 30, 1, 0)
end
