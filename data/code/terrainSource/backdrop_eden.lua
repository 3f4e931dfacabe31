-- Eden (Last Light): the green and gold light of the garden world behind the battle.
function initHost()
  stage.setBackdropName(0, 'backdrop_eden.png')
  stage.setBackdropName(1, 'space_tile2.png')
end
