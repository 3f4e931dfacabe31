-- The shimmer of a ship's shield taking a hit.
function init()
  e.addGFX("glow_soft.png")
  e.blend = "light"
  e.num = 3
  e.interval = 0
  e.layer = 5
  e.posVar = 6
  e.speed = 10
  e.speedVar = 10
  e.movrotVar = 180
  e.lifetimer = 200
  e.lifetimerVar = 50
  e.scale = 1.4
  e.scaleVar = 0.2
  e.scaleSpeed = 0.01
  e.alphaSpeed = -0.06
  e.setRGB(120, 200, 255)
end
