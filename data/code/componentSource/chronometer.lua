-- Holds time back while the control is held.
function init()
        c.name = 'Chronometer'
        c.desc = 'Hold the ability control to slow time for everyone; the longer you hold, the longer it recharges.'
        c.class = 'misc'
        c.mass = 1.5
        c.cost = 850
        c.unlockable = 1
        c.abilityName = 'Timewarp'
        c.setShape(1)
end
