-- Skirmish: the stage is won when every pirate (faction 3) on the map and
-- every spawner that can still release one is gone. Place the pirates in the
-- map editor with faction 3.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
      stage.loadMap('skirmish')
  stage.setMusic('music_battle.ogg', 0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.newShakyText('SECTOR CLEAR', 3)
    stage.finish()
  end
end
