-- An extra life: a green spark that drifts for twenty seconds.
function init()
  item.gfxFile = 'life.png'
  item.animated = 0
  item.lifetimer = 20000
  item.maxSpeed = 400
end
