-- A wide ring of fire from a dying ship.
function init()
  e.addGFX("explosion.png")
  e.animated = 1
  e.blend = "light"
  e.num = 4
  e.interval = 0
  e.layer = 5
  e.posVar = 20
  e.speed = 180
  e.speedVar = 60
  e.movrotVar = 180
  e.lifetimer = 600
  e.lifetimerVar = 150
  e.scale = 0.8
  e.scaleVar = 0.2
  e.scaleSpeed = 0.0
  e.alphaSpeed = -0.025
  e.setRGB(255, 220, 160)
end
