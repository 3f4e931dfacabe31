-- Pure style.
function init()
        c.name = 'Chrome Rims'
        c.desc = 'A rainbow engine trail and a crackle of sparks. Does nothing else. Looks fabulous.'
        c.class = 'misc'
        c.mass = 0.5
        c.cost = 100
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Sweet Rims'
        c.setShape(0)
end
