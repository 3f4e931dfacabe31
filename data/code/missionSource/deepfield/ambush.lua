-- Deepfield: Ambush. The dust hides cloaked raiders that show themselves a
-- breath before they fire, skippers that spark before they jump behind you,
-- and blink turrets; shielded platforms hold the far side.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('ambush')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'Too quiet. Cloaked raiders like dust. They have to drop the cloak to shoot: the warning marker is your cue.')
  stage.addMessageToGroup(0, 'stolenrobot', 'THE PLATFORMS LIGHT A SHIELD WHEN HURT. STOP SHOOTING. COUNT TO FOUR. RESUME SHOOTING.')
  stage.addMessageToGroup(1, 'archangel', 'More cloaks, from the platforms. Last ones.')
  stage.addMessageToGroup(2, 'archangel', 'Dust is clear. The station is close now.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local wave = stage.vars.get("wave")
  if wave == 0 and stage.countTrackedShips() <= 3 and stage.scriptTimerTick("settle", 3000) == 1 then
    stage.vars.set("wave", 1)
    stage.activateSpawnGroup(1, 0)
    stage.activateMessageGroup(1)
  elseif wave == 1 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 1 then
    stage.activateSpawnGroup(0, 1)
  elseif wave == 1 and stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
    stage.vars.set("wave", 2)
    stage.activateMessageGroup(2)
    stage.finish()
  end
end
