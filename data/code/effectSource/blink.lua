-- A short white flash where something jumps in or out of a gravity well's warp.
function init()
  e.addGFX("glow_soft.png")
  e.blend = "light"
  e.num = 6
  e.interval = 0
  e.layer = 5
  e.posVar = 4
  e.speed = 30
  e.speedVar = 20
  e.movrotVar = 180
  e.lifetimer = 400
  e.lifetimerVar = 100
  e.scale = 1.2
  e.scaleVar = 0.3
  e.scaleSpeed = -0.04
  e.alphaSpeed = -0.03
  e.setRGB(220, 240, 255)
end
