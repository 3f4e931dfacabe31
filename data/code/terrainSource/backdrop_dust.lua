-- The dust lanes: warm haze over the near stars.
function initHost()
  stage.setBackdropName(0, 'backdrop_dust.png')
  stage.setBackdropName(1, 'space_tile2.png')
end
