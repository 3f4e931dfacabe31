-- A big power plant that needs open hull around it.
function init()
        c.name = 'Reactor Core'
        c.desc = 'A compact reactor. Much more energy and a light barrier. Needs plain hull with free tiles around it.'
        c.class = 'misc'
        c.mass = 3
        c.cost = 500
        c.unlockable = 1
        c.setShape(3)
        c.addPreq(0, 0)
        c.bonus.juice = 1.0
        c.bonus.barrier = 1
end
