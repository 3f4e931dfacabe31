-- Rings that stream off a ship caught in a gravity well (the well sets the
-- direction, speed, scale and tint).
function init()
  e.addGFX("shockwave.png")
  e.animated = 1
  e.blend = "light"
  e.num = 1
  e.interval = 0
  e.layer = 3
  e.lifetimer = 500
  e.alpha = 0.6
  e.alphaSpeed = -0.03
  e.scaleSpeed = 0.02
end
