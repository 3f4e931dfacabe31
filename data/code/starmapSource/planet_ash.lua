-- A world of the home system, burned to glass. Nothing lives there now.
function setup()
  actor.setIcon('planet_ash.png')
  actor.displayName = 'Burned world'
  actor.setpiece = 1
  actor.dist = 1.2
end
