-- Last Light room: a free port, known to the convoy's charts: a trader's
-- station and a repair dock side by side.
function setup()
  room.stackable = 0
  room.visible = 1
  room.addActor('station_trader.lua')
  room.addActor('station_dock.lua')
end
