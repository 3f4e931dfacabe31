-- Redline: Convoy. Hold the line beside Archangel wing and the convoy's own
-- gun platform against two pirate waves.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('convoy')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'The convoy is behind us. Nothing gets past this line. My wing is with you.')
  stage.addMessageToGroup(1, 'archangel', 'First wave, raiders and skimmers. Stay near the wing.')
  stage.addMessageToGroup(2, 'archangel', 'Second wave. They brought platforms. Patch up on the pad if you need it.')
  stage.addMessageToGroup(3, 'archangel', 'The convoy is through. Thank you, pilot.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local wave = stage.vars.get("wave")
  if wave > 2 then
    return
  end
  local quiet = stage.countTrackedShips() == 0 and stage.isSpawnGroupActivated(wave) == 0
  if wave == 0 then
    quiet = stage.scriptTimerTick("opening", 4000) == 1
  end
  if quiet then
    wave = wave + 1
    stage.vars.set("wave", wave)
    if wave <= 2 then
      stage.newShakyText('WAVE ' .. wave, 3)
      stage.activateSpawnGroup(wave, 0)
      stage.activateMessageGroup(wave)
    else
      stage.activateMessageGroup(3)
      stage.finish()
    end
  end
end
