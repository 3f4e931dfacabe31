-- A burst of rock dust.
function init()
  e.addGFX("smoke.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = 4
  e.interval = 0
  e.layer = 4
  e.posVar = 16
  e.speed = 90
  e.speedVar = 40
  e.movrotVar = 180
  e.lifetimer = 900
  e.lifetimerVar = 200
  e.scale = 1.2
  e.scaleVar = 0.3
  e.scaleSpeed = 0.015
  e.alphaSpeed = -0.02
  e.setRGB(140, 125, 105)
end
