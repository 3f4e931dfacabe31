-- Deepfield: Hive. Nodes ring the intruder and link their beams; shield
-- drones wrap them; pulsar drones shadow the player and blast everything
-- away when they die. A pushing well guards the hive's heart.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('hive')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'A node hive. They ring you and burn you with the beams between them. Break the ring: kill one, the rest rearrange.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE GREEN BUBBLES ARE SHIELDING THEM. POP THE BUBBLES FIRST. THIS IS ALSO MY ADVICE FOR LIFE.')
  stage.addMessageToGroup(1, 'archangel', 'Pulsar drones! When one dies it throws everything away, shots included. Do not fight beside one.')
  stage.addMessageToGroup(2, 'archangel', 'The hive is dead. There are survivors on the scanner ahead.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("pulsars") == 0 and stage.countTrackedShipName('Pulsar') > 0 then
    stage.vars.set("pulsars", 1)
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
