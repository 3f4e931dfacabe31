-- A crackle trailing a shot that pierces shields.
function init()
  e.addGFX("spark.png")
  e.blend = "light"
  e.num = -1
  e.interval = 30
  e.layer = 4
  e.posVar = 3
  e.speed = 20
  e.speedVar = 20
  e.movrotVar = 180
  e.lifetimer = 200
  e.lifetimerVar = 60
  e.scale = 0.5
  e.scaleVar = 0.2
  e.scaleSpeed = -0.02
  e.alphaSpeed = -0.06
  e.setRGB(200, 220, 255)
end
