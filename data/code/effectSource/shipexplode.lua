-- The fireball of a ship blowing apart.
function init()
  e.addGFX("explosion.png")
  e.animated = 1
  e.blend = "light"
  e.num = 3
  e.interval = 0
  e.layer = 5
  e.posVar = 10
  e.speed = 60
  e.speedVar = 40
  e.movrotVar = 180
  e.lifetimer = 700
  e.lifetimerVar = 200
  e.scale = 1.0
  e.scaleVar = 0.3
  e.scaleSpeed = 0.01
  e.alphaSpeed = -0.02
  e.setRGB(255, 255, 255)
end
