-- A repair kit: ships pull it in and mend one point of armour.
function init()
  item.gfxFile = 'heal.png'
  item.animated = 0
  item.lifetimer = 12000
end
