-- The Shoals (Last Light): a cold blue-green nebula behind the battle.
function initHost()
  stage.setBackdropName(0, 'backdrop_shoals.png')
  stage.setBackdropName(1, 'space_tile2.png')
end
