-- First Flight 2, Gunnery: guns. Five cold targets to shoot down.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('gunnery')
  stage.setMusic('music_theme.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'THESE TARGETS ARE SURPLUS GUN PLATFORMS. I TURNED THEIR GUNS OFF. MOSTLY.')
  stage.addMessageToGroup(0, 'stolenrobot', 'HOLD [' .. stage.controlName('fire') .. '] TO FIRE AT THE CURSOR. YOUR SHIELD DROPS WHILE YOU SHOOT, SO SHOOT IN BURSTS.')
  stage.addMessageToGroup(1, 'stolenrobot', 'ALL TARGETS DOWN. THE TARGETS HAVE FILED A COMPLAINT.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(1)
    stage.newShakyText('TARGETS CLEAR', 3)
    stage.finish()
  end
end
