-- Bossrush: Brood. A cuttlefish and its young drift in the deep; two mob
-- bulwarks and their raiders hunt them. The big one is the fight's charge:
-- its bar is green. Stay close without firing on them and they coo.
function init()
  stage.trackFaction = 3
  stage.addBoss('cuttlefish')
  stage.bossFriendly = 1
  stage.loadMap('brood')
  stage.setMusic('music_theme.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'CUTTLEFISH. HARMLESS, FRIENDLY, AND ABOUT TO BE LUNCH FOR TWO BULWARKS.')
  stage.addMessageToGroup(0, 'archangel', 'Keep the big one alive. Stay near them and they may take to you.')
  stage.addMessageToGroup(1, 'stolenrobot', 'THE BROOD IS SAFE. THEY ARE COOING AT YOU. I THINK THAT IS GOOD.')
  stage.addMessageToGroup(2, 'stolenrobot', 'THE BIG ONE IS GONE. FINISH THE HUNTERS AT LEAST.')
  stage.activateMessageGroup(0)
end

-- The fight ends when the hunters are gone; the big one's loss is mourned.
function update()
  stage.borders()
  if stage.vars.get("settle") == 0 and stage.scriptTimerTick("settle", 1000) == 1 then
    stage.vars.set("settle", 1)
  end
  if stage.vars.get("settle") == 0 or stage.vars.get("done") == 1 then
    return
  end
  if stage.vars.get("mourned") == 0 and stage.bossList.count() == 0 then
    stage.vars.set("mourned", 1)
    stage.activateMessageGroup(2)
  end
  if stage.factionCount(3) == 0 then
    stage.vars.set("done", 1)
    if stage.vars.get("mourned") == 0 then
      stage.activateMessageGroup(1)
    end
    stage.finish()
  end
end
