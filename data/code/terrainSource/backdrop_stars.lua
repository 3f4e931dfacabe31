-- Open space: the plain star field of the home lanes.
function initHost()
  stage.setBackdropName(0, 'space_tile1.png')
  stage.setBackdropName(1, 'starfield.png')
end
