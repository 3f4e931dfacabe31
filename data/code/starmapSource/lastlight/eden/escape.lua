-- Last Light, Eden: a lane hidden below the throne, out of the warbrain's
-- reach. It only shows itself to a pilot who spared the keeper.
function setup()
  room.stackable = 0
  room.visible = -1
  room.addActor('escape_lane.lua')
end
