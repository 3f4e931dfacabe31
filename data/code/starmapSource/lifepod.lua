-- A lifepod drifting with one sleeper inside; the convoy takes it aboard.
function setup()
  actor.setIcon('lifepod.png')
  actor.displayName = 'Lifepod'
  actor.behavior = 'sos'
  actor.addEvent('pixel', 2)
end
