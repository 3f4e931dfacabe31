-- The long shield: a bubble three times as long, and a long cool-down after.
function init()
        c.name = 'Aegis Lattice'
        c.desc = 'Press the ability control to raise a long-lasting shield bubble. Overheats the ship hard when it drops.'
        c.class = 'misc'
        c.mass = 3
        c.cost = 900
        c.unlockable = 1
        c.abilityName = 'Shield2'
        c.setShape(4)
        c.addPreq(0, 0)
end
