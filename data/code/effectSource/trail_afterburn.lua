-- The long hot flame of a lit afterburner.
function init()
  e.addGFX("glow_soft.png")
  e.blend = "light"
  e.num = -1
  e.interval = 20
  e.layer = 2
  e.posVar = 3
  e.speed = 40
  e.speedVar = 20
  e.movrotVar = 15
  e.lifetimer = 300
  e.lifetimerVar = 80
  e.scale = 0.9
  e.scaleVar = 0.2
  e.scaleSpeed = -0.02
  e.alphaSpeed = -0.05
  e.setRGB(255, 170, 80)
end
