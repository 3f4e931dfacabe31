-- A small warp flash.
function init()
  e.addGFX("shockwave.png")
  e.animated = 1
  e.blend = "light"
  e.num = 1
  e.interval = 0
  e.layer = 5
  e.posVar = 0
  e.speed = 0
  e.speedVar = 0
  e.movrotVar = 0
  e.lifetimer = 400
  e.lifetimerVar = 0
  e.scale = 0.8
  e.scaleVar = 0.0
  e.scaleSpeed = 0.04
  e.alphaSpeed = -0.05
  e.setRGB(200, 160, 255)
end
