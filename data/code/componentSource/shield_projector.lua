-- The ability part: a short bubble that stops shots.
function init()
        c.name = 'Shield Projector'
        c.desc = 'Press the ability control to raise a shield bubble for a few seconds.'
        c.class = 'misc'
        c.mass = 1.5
        c.cost = 400
        c.playable = 1
        c.abilityName = 'Shield'
        c.setShape(4)
        c.addPreq(0, 0)
end
