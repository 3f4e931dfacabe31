-- Smoke rising from a wreck.
function init()
  e.addGFX("smoke.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = 3
  e.interval = 0
  e.layer = 4
  e.posVar = 14
  e.speed = 25
  e.speedVar = 15
  e.movrotVar = 180
  e.lifetimer = 1800
  e.lifetimerVar = 400
  e.scale = 1.0
  e.scaleVar = 0.3
  e.scaleSpeed = 0.01
  e.alphaSpeed = -0.01
  e.setRGB(90, 90, 100)
end
