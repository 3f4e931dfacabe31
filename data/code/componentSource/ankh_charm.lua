-- One more life.
function init()
        c.name = 'Ankh Charm'
        c.desc = 'When the ship is destroyed it comes back once with full armour. The charm breaks doing it.'
        c.class = 'misc'
        c.mass = 1
        c.cost = 1200
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Ankh'
        c.setShape(0)
end
