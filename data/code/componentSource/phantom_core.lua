-- The ship goes out in a flash of warp light.
function init()
        c.name = 'Phantom Core'
        c.desc = 'The ship vanishes in a warp flash when destroyed instead of exploding; always on.'
        c.class = 'misc'
        c.mass = 0.5
        c.cost = 150
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Illusory'
        c.setShape(0)
end
