-- Last Light room: A supply cache left by the convoy's scouts.
function setup()
  room.stackable = 0
  room.addActor('cache_beacon.lua')
end
