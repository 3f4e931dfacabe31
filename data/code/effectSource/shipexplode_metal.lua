-- Hull shards thrown from a metal wreck.
function init()
  e.addGFX("debris.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = 6
  e.interval = 0
  e.layer = 4
  e.posVar = 10
  e.speed = 220
  e.speedVar = 90
  e.movrotVar = 180
  e.lifetimer = 1200
  e.lifetimerVar = 300
  e.scale = 1.0
  e.scaleVar = 0.3
  e.scaleSpeed = 0.0
  e.alphaSpeed = -0.015
  e.setRGB(200, 200, 210)
end
