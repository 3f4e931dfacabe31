-- Wingfight 1, Waves: the training course's waves, flown by a LAN wing.
-- Three groups of pirates, each called in when the one before is gone.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('waves')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'PIRATES ARRIVE IN WAVES. NEW SHIPS WARP IN WITH A FLASH, SO WATCH FOR THE SPARKLES.')
  stage.addMessageToGroup(0, 'stolenrobot', 'CLEAR A WAVE AND THE NEXT ONE COMES. THREE WAVES. I HAVE COUNTED THEM TWICE.')
  stage.addMessageToGroup(2, 'stolenrobot', 'SKIMMERS FROM BOTH SIDES. KEEP TURNING.')
  stage.addMessageToGroup(3, 'stolenrobot', 'LAST WAVE. THEY BROUGHT A GUN PLATFORM. RUDE.')
  stage.addMessageToGroup(4, 'stolenrobot', 'ALL WAVES CLEAR. THAT IS MORE THAN I COUNTED.')
  stage.activateMessageGroup(0)
  stage.vars.set("wave", 0)
end

function update()
  stage.borders()
  local wave = stage.vars.get("wave")
  if wave > 3 then
    return
  end
  local quiet = stage.countTrackedShips() == 0 and stage.isSpawnGroupActivated(wave) == 0
  if wave == 0 then
    quiet = stage.scriptTimerTick("opening", 3000) == 1
  end
  if quiet then
    wave = wave + 1
    stage.vars.set("wave", wave)
    if wave <= 3 then
      stage.newShakyText('WAVE ' .. wave, 3)
      stage.activateSpawnGroup(wave, 0)
      stage.activateMessageGroup(wave)
    else
      stage.activateMessageGroup(4)
      stage.finish()
    end
  end
end
