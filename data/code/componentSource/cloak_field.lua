-- Hides the ship until it fires.
function init()
        c.name = 'Cloak Field'
        c.desc = 'Press the ability control to turn nearly invisible. Firing breaks the cloak.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 700
        c.unlockable = 1
        c.abilityName = 'Cloak'
        c.setShape(7)
        c.addPreq(0, 0)
end
