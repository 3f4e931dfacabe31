-- A hard push that throws back shots, ships and pick-ups alike.
function init()
        c.name = 'Pulsar Core'
        c.desc = 'Press the ability control to blast everything nearby away. Shots thrown back become yours.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 750
        c.unlockable = 1
        c.abilityName = 'Pulsar'
        c.setShape(12)
end
