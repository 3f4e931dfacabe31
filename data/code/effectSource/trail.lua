-- A ship's engine trail.
function init()
  e.addGFX("glow.png")
  e.blend = "light"
  e.num = -1
  e.interval = 30
  e.layer = 2
  e.posVar = 2
  e.speed = 0
  e.speedVar = 10
  e.movrotVar = 20
  e.lifetimer = 450
  e.lifetimerVar = 100
  e.scale = 0.7
  e.scaleVar = 0.15
  e.scaleSpeed = -0.015
  e.alphaSpeed = -0.03
  e.setRGB(150, 190, 255)
end
