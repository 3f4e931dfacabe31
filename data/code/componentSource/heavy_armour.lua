-- Thick plating: a lot of armour, a lot of mass.
function init()
        c.name = 'Heavy Armour'
        c.desc = 'A square block of layered hull. Much more armour, but the ship gets slower.'
        c.class = 'misc'
        c.mass = 4
        c.cost = 380
        c.unlockable = 1
        c.setShape(3)
        c.bonus.armour = 12
        c.bonus.maxSpeed = -10
end
