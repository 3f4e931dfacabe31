-- A supply cache dropped by the convoy's scouts before the fall.
function setup()
  actor.setIcon('cache.png')
  actor.displayName = 'Supply cache'
  actor.addEvent('sfx_pickup.wav', 2)
  actor.addEvent('points', 2)
end
