-- The picture of the arriving ship, shrinking into place as it fades in (the
-- stage gives it the ship's own image and its timing).
function init()
  e.addGFX("glow_soft.png")
  e.num = 1
  e.interval = 0
  e.layer = 4
  e.scale = 3
  e.alpha = 0
  e.distShade = 0
end
