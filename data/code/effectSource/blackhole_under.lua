-- A dark swirl under the Dodongo: its well pulling, slowly turning in.
function init()
  e.addGFX("well_core.png")
  e.blend = "alpha"
  e.num = 3
  e.interval = 300
  e.layer = 1
  e.posVar = 40
  e.speed = 0
  e.lifetimer = 1400
  e.lifetimerVar = 200
  e.scale = 3.0
  e.scaleVar = 0.5
  e.scaleSpeed = -0.02
  e.alphaSpeed = -0.01
  e.spin = 2
  e.setRGB(120, 90, 200)
end
