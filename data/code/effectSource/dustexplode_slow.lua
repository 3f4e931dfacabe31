-- Rock dust settling slowly.
function init()
  e.addGFX("smoke.png")
  e.animated = 1
  e.blend = "alpha"
  e.num = 3
  e.interval = 0
  e.layer = 3
  e.posVar = 18
  e.speed = 20
  e.speedVar = 15
  e.movrotVar = 180
  e.lifetimer = 2000
  e.lifetimerVar = 400
  e.scale = 1.4
  e.scaleVar = 0.3
  e.scaleSpeed = 0.008
  e.alphaSpeed = -0.008
  e.setRGB(120, 110, 95)
end
