-- An asteroid cracking apart.
function init()
  e.addGFX("debris.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = 6
  e.interval = 0
  e.layer = 4
  e.posVar = 12
  e.speed = 150
  e.speedVar = 60
  e.movrotVar = 180
  e.lifetimer = 1100
  e.lifetimerVar = 300
  e.scale = 1.2
  e.scaleVar = 0.4
  e.scaleSpeed = 0.0
  e.alphaSpeed = -0.015
  e.setRGB(150, 130, 110)
end
