-- A burst that clears shots and stuns nearby enemies.
function init()
        c.name = 'EMP Emitter'
        c.desc = 'Press the ability control to release a pulse: nearby shots fizzle and enemies are stunned.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 800
        c.unlockable = 1
        c.abilityName = 'EMP'
        c.setShape(12)
end
