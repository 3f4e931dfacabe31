-- Protection while a ship enters the battle.
function init()
        c.name = 'Launch Ward'
        c.desc = 'For two seconds after the ship enters the battle, weak hits are absorbed; always on.'
        c.class = 'misc'
        c.mass = 0.5
        c.cost = 200
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'Initshield'
        c.setShape(0)
end
