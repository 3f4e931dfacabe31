-- An ability point: carried home by the ship that collects it.
function init()
  item.gfxFile = 'abilitypoint.png'
  item.animated = 0
  item.lifetimer = 15000
end
