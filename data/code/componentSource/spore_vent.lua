-- A wide, silent cloud that stuns enemies.
function init()
        c.name = 'Spore Vent'
        c.desc = 'Press the ability control to vent a silent green cloud that stuns enemies nearby.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 700
        c.unlockable = 1
        c.abilityName = 'Noxious'
        c.setShape(12)
end
