-- Bastion: A flying fortress with four turrets and a wall of forward guns.
function init()
        c.name = 'Bastion'
        c.displayName = 'Bastion'
        c.desc = 'A flying fortress with four turrets and a wall of forward guns.'
        c.gfxFile = 'bastion.png'
        c.class = 'gunship'
        c.mass = 18
        c.stat.armour = 36
        c.stat.maxSpeed = 120
        c.stat.turnRate = 220
        c.stat.thrust = 0.32
        c.cost = 1500
        c.unlockable = 1
        c.setTrailRGB(255, 150, 60)
        c.explodeShake = 4
        c.setExplodeSound('explosion_large.wav')
        c.load_cshape('bastion.png')
end
