-- The ring of an ability burst (EMP, Pulsar, Noxious); the ability colours it.
function init()
  e.addGFX("shockwave.png")
  e.animated = 1
  e.blend = "light"
  e.num = 3
  e.interval = 0
  e.layer = 5
  e.speed = 0
  e.lifetimer = 500
  e.lifetimerVar = 80
  e.scale = 1
  e.scaleSpeed = 0.35
  e.alphaSpeed = -0.04
  e.setRGB(180, 220, 255)
end
