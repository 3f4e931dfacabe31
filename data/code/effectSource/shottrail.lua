-- A fiery spray behind a ship kicked forward.
function init()
  e.addGFX("spark.png")
  e.blend = "light"
  e.num = 10
  e.interval = 10
  e.layer = 4
  e.posVar = 4
  e.speed = 60
  e.speedVar = 30
  e.movrotVar = 40
  e.lifetimer = 250
  e.lifetimerVar = 80
  e.scale = 0.8
  e.scaleVar = 0.2
  e.scaleSpeed = -0.03
  e.alphaSpeed = -0.05
  e.setRGB(255, 180, 90)
end
