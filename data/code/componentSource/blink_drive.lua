-- Short jumps to the aim point.
function init()
        c.name = 'Blink Drive'
        c.desc = 'Press the ability control to jump to the aim point, untouchable on the way.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 650
        c.unlockable = 1
        c.abilityName = 'Blink'
        c.setShape(3)
        c.addPreq(0, 0)
end
