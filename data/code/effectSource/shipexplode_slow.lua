-- Slow embers drifting out of a wreck.
function init()
  e.addGFX("spark.png")
  e.blend = "light"
  e.num = 6
  e.interval = 0
  e.layer = 4
  e.posVar = 12
  e.speed = 40
  e.speedVar = 30
  e.movrotVar = 180
  e.lifetimer = 1400
  e.lifetimerVar = 400
  e.scale = 0.7
  e.scaleVar = 0.2
  e.scaleSpeed = -0.005
  e.alphaSpeed = -0.012
  e.setRGB(255, 180, 90)
end
