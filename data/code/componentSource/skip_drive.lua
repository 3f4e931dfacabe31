-- Quick short jumps with no shield cost.
function init()
        c.name = 'Skip Drive'
        c.desc = 'Press the ability control to jump to the aim point. Recharges fast and costs no shield.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 900
        c.unlockable = 1
        c.abilityName = 'Blink2'
        c.setShape(3)
        c.addPreq(0, 0)
end
