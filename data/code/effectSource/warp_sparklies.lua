-- Sparks drawn in toward the point where a ship warps in (the stage aims them).
function init()
  e.addGFX("spark.png")
  e.blend = "light"
  e.num = 30
  e.interval = 40
  e.intervalVar = 20
  e.layer = 5
  e.posVar = 160
  e.speed = 220
  e.speedVar = 40
  e.lifetimer = 650
  e.scale = 0.8
  e.scaleVar = 0.3
  e.setRGB(200, 220, 255)
end
