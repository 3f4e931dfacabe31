-- Organic remains drifting apart.
function init()
  e.addGFX("smoke.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = 3
  e.interval = 0
  e.layer = 3
  e.posVar = 12
  e.speed = 25
  e.speedVar = 15
  e.movrotVar = 180
  e.lifetimer = 1600
  e.lifetimerVar = 300
  e.scale = 1.0
  e.scaleVar = 0.3
  e.scaleSpeed = 0.01
  e.alphaSpeed = -0.01
  e.setRGB(120, 40, 60)
end
