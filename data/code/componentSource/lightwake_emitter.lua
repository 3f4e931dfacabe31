-- A burning wake behind a thrusting ship.
function init()
        c.name = 'Lightwake Emitter'
        c.desc = 'While you thrust, the ship leaves a wake of burning light that hurts enemies; always on.'
        c.class = 'misc'
        c.mass = 1.5
        c.cost = 650
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Tron'
        c.setShape(1)
end
