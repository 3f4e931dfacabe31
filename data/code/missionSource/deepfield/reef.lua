-- Deepfield: Reef. Barnacles spit back when struck, anemones sting every
-- ship in reach, spiker urchins clamp shut under fire; spitters lob goop
-- from above. Clear the reef.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('reef')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'A living reef. The barnacles only bite back when you hit them, so pick your shots.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE BIG SPIKY ONES CLOSE UP WHEN SHOT. WAIT FOR THEM TO OPEN. LIKE A CLAM. OR A BANK.')
  stage.addMessageToGroup(1, 'archangel', 'Watch the spitters: they swell before each glob. Turn away when you see it.')
  stage.addMessageToGroup(2, 'archangel', 'The reef is quiet. On to the minefield.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("warned") == 0 and stage.scriptTimerTick("warn", 9000) == 1 then
    stage.vars.set("warned", 1)
    stage.activateMessageGroup(1)
  end
  if stage.vars.get("done") == 0 and stage.scriptTimerTick("settle", 1000) == 1 then
    stage.vars.set("settled", 1)
  end
  -- Ambushes nobody flew near come out once the rest are gone.
  if stage.vars.get("settled") == 1 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 1 then
    stage.activateSpawnGroup(0, 1)
  end
  if stage.vars.get("settled") == 1 and stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(2)
    stage.finish()
  end
end
