-- A small beam turret that shoots down whatever closes in.
function init()
        c.name = 'Point Defence'
        c.desc = 'A turret beam that fires by itself at the closest enemy within close range, unless it is shielded.'
        c.class = 'misc'
        c.mass = 1.5
        c.cost = 800
        c.unlockable = 1
        c.drawActivateControl = 0
        c.abilityName = 'PD'
        c.addWeapon('beam_pd', 'beam')
        c.alt = 1
        c.setShape(1)
end
