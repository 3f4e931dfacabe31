-- Front fortification: hits from ahead lose some damage.
function init()
        c.name = 'Bulwark'
        c.desc = 'An angled nose shield. Hits from straight ahead do 3 less damage.'
        c.class = 'misc'
        c.mass = 2
        c.cost = 350
        c.playable = 1
        c.setShape(4)
        c.addFortify(3, 45, 1, 1)
end
