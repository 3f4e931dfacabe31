-- Sparks where a piercing beam passes through a hull.
function init()
  e.addGFX("spark.png")
  e.blend = "light"
  e.num = 3
  e.interval = 0
  e.layer = 5
  e.posVar = 2
  e.speed = 230
  e.speedVar = 70
  e.movrotVar = 180
  e.lifetimer = 300
  e.lifetimerVar = 60
  e.scale = 0.6
  e.scaleVar = 0.2
  e.scaleSpeed = -0.02
  e.alphaSpeed = -0.05
  e.setRGB(255, 240, 200)
end
