-- A bright outline flash for vector hulls.
function init()
  e.addGFX("shockwave.png")
  e.animated = 1
  e.blend = "light"
  e.num = 2
  e.interval = 0
  e.layer = 5
  e.posVar = 0
  e.speed = 0
  e.speedVar = 0
  e.movrotVar = 0
  e.lifetimer = 500
  e.lifetimerVar = 0
  e.scale = 1.0
  e.scaleVar = 0.0
  e.scaleSpeed = 0.05
  e.alphaSpeed = -0.04
  e.setRGB(120, 255, 200)
end
