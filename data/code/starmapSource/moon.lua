-- A small grey moon circling its node once a minute.
function setup()
  actor.setIcon('moon.png')
  actor.displayName = 'Moon'
  actor.behavior = 'orbit'
  actor.randomizePlacement = 0
end
