-- The smoky exhaust a torpedo drags behind it.
function init()
  e.addGFX("smoke.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = -1
  e.interval = 25
  e.layer = 2
  e.posVar = 2
  e.speed = 0
  e.speedVar = 12
  e.movrotVar = 30
  e.lifetimer = 600
  e.lifetimerVar = 150
  e.scale = 0.45
  e.scaleVar = 0.1
  e.scaleSpeed = 0.01
  e.alphaSpeed = -0.025
  e.setRGB(255, 170, 110)
end
