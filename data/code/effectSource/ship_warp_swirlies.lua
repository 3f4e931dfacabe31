-- The swirl that gathers where a ship is about to warp in.
function init()
  e.addGFX("glow.png")
  e.addGFX("spark.png")
  e.blend = "light"
  e.num = 40
  e.interval = 30
  e.intervalVar = 10
  e.layer = 4
  e.posVar = 30
  e.spin = 6
  e.spinVar = 3
  e.movrotVar = 180
  e.speed = 20
  e.speedVar = 10
  e.lifetimer = 900
  e.scale = 0.6
  e.scaleVar = 0.2
  e.setRGB(160, 120, 255)
end
