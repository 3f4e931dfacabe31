-- A free trader who sells to anyone with points, nemesis space or not.
function setup()
  actor.setIcon('station_trader.png')
  actor.displayName = 'Free trader'
  actor.nodeName = 'FREE PORT'
  actor.portrait = 'minat'
  actor.solid = 1
  actor.addEvent('sfx_purchase.wav', 1)
  actor.addEvent('shop', 2)
end
