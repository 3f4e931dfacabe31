-- A fixed spell of slow time.
function init()
        c.name = 'Stasis Coil'
        c.desc = 'Press the ability control to slow time for a few seconds while your ship turns faster.'
        c.class = 'misc'
        c.mass = 1.5
        c.cost = 700
        c.unlockable = 1
        c.abilityName = 'Timewarp2'
        c.setShape(1)
end
