-- The deep field: dark space with faint far stars.
function initHost()
  stage.setBackdropName(0, 'backdrop_deep.png')
  stage.setBackdropName(1, 'space_tile2.png')
end
