-- Redline: Fogbank. A sea of dust hiding skimmer nests that wake as the
-- player comes near; the raiders wait at the far side.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('fogbank')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Fog bank. Skimmers nest in the dust and wake when something warm flies past.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE DUST SLOWS THEM TOO. THEY FORGET THIS. DO NOT FORGET THIS.')
  stage.addMessageToGroup(1, 'archangel', 'Fog clear. Every nest emptied.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(1)
    stage.finish()
  end
end
