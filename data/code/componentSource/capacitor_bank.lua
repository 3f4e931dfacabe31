-- More energy for guns and abilities.
function init()
        c.name = 'Capacitor Bank'
        c.desc = 'Stores extra energy. Guns and abilities can fire longer before the ship overheats.'
        c.class = 'misc'
        c.mass = 1
        c.cost = 220
        c.playable = 1
        c.setShape(2)
        c.bonus.juice = 0.5
end
