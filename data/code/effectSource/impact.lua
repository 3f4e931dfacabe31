-- Sparks flung back where a shot strikes or bounces.
function init()
  e.addGFX("spark.png")
  e.blend = "light"
  e.num = 6
  e.interval = 0
  e.layer = 5
  e.posVar = 2
  e.speed = 160
  e.speedVar = 80
  e.movrotVar = 60
  e.lifetimer = 300
  e.lifetimerVar = 100
  e.scale = 0.8
  e.scaleVar = 0.2
  e.scaleSpeed = -0.02
  e.alphaSpeed = -0.04
  e.setRGB(255, 230, 170)
end
