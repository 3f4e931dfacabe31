-- Organic debris flung from a living hull.
function init()
  e.addGFX("debris.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = 6
  e.interval = 0
  e.layer = 4
  e.posVar = 10
  e.speed = 170
  e.speedVar = 60
  e.movrotVar = 180
  e.lifetimer = 900
  e.lifetimerVar = 200
  e.scale = 0.9
  e.scaleVar = 0.3
  e.scaleSpeed = 0.0
  e.alphaSpeed = -0.02
  e.setRGB(170, 60, 80)
end
