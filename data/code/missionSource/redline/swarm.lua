-- Redline: Swarm. Three waves of skimmers, each bigger than the last.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('swarm')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'archangel', 'A skimmer nest. They come in swarms; when one swarm breaks, the next one launches.')
  stage.addMessageToGroup(2, 'stolenrobot', 'SECOND SWARM. THEY ARE ANGRIER. I CAN TELL FROM THE VOLUME.')
  stage.addMessageToGroup(3, 'archangel', 'Last swarm, and raiders with it. Hold together.')
  stage.addMessageToGroup(4, 'archangel', 'Nest empty. Good hunting.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  local wave = stage.vars.get("wave")
  if wave > 3 then
    return
  end
  local quiet = stage.countTrackedShips() == 0 and stage.isSpawnGroupActivated(wave) == 0
  if wave == 0 then
    quiet = stage.scriptTimerTick("opening", 2500) == 1
  end
  if quiet then
    wave = wave + 1
    stage.vars.set("wave", wave)
    if wave <= 3 then
      stage.newShakyText('SWARM ' .. wave, 3)
      stage.activateSpawnGroup(wave, 0)
      stage.activateMessageGroup(wave)
    else
      stage.activateMessageGroup(4)
      stage.finish()
    end
  end
end
