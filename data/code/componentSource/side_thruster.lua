-- Manoeuvring jets for sharper turns and quicker strafing.
function init()
        c.name = 'Side Thruster'
        c.desc = 'Small manoeuvring jets. The ship turns faster and slides sideways more quickly.'
        c.class = 'misc'
        c.mass = 0.5
        c.cost = 150
        c.playable = 1
        c.setShape(0)
        c.bonus.turnRate = 40
        c.bonus.strafe = 0.3
end
