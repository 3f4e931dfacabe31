-- Last Light room: A free trader's station, open for business.
function setup()
  room.stackable = 0
  room.addActor('station_trader.lua')
end
