-- The Cinders (Last Light): ash and the glow of burned worlds behind the battle.
function initHost()
  stage.setBackdropName(0, 'backdrop_cinders.png')
  stage.setBackdropName(1, 'space_tile2.png')
end
