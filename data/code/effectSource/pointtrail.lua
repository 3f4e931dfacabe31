-- A faint sparkle trailing a drifting pickup.
function init()
  e.addGFX("glow.png")
  e.blend = "light"
  e.num = -1
  e.interval = 90
  e.layer = 3
  e.posVar = 3
  e.speed = 0
  e.speedVar = 5
  e.movrotVar = 180
  e.lifetimer = 350
  e.lifetimerVar = 80
  e.scale = 0.4
  e.scaleVar = 0.1
  e.scaleSpeed = -0.01
  e.alphaSpeed = -0.04
  e.setRGB(255, 230, 120)
end
