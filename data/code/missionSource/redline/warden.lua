-- Redline: Warden. The pirates' fortress gun, hardened and guarded, behind
-- two wells; its escorts keep coming until it falls. Then the Bulwark, the
-- pirates' walking fortress, blinks in to avenge it: the Redline opens only
-- when that falls too.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.addBoss('warden')
  stage.addBoss('bulwark')
  stage.loadMap('warden')
  stage.setMusic('music_theme_orchestral.ogg', 0)
  for boss in stage.bossList.each() do
    boss.stat.armour = 240
    boss.armour = 240
  end
  stage.addMessageToGroup(0, 'archangel', 'There it is: the Warden. Every pirate on the Redline answers to that gun.')
  stage.addMessageToGroup(0, 'stolenrobot', 'IT HAS A LOT OF ARMOUR. YOU HAVE A LOT OF PATIENCE. I HAVE A LOT OF FAITH. TWO OUT OF THREE.')
  stage.addMessageToGroup(0, 'archangel', 'Its escorts will not stop coming while it stands. Take it down.')
  stage.addMessageToGroup(1, 'archangel', 'The Warden is down. Wait. Something big is jumping in.')
  stage.addMessageToGroup(1, 'stolenrobot', 'THE BULWARK. HIT IT HARD AND IT BLINKS. IT BRINGS FRIENDS WHEN IT BLINKS.')
  stage.addMessageToGroup(2, 'archangel', 'The Bulwark is down. The Redline is open. Pilot, that was beautiful.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.scriptTimerTick("settle", 1000) == 1 then
    stage.vars.set("settle", 1)
  end
  if stage.vars.get("settle") == 1 and stage.vars.get("done") == 0 and stage.bossList.count() == 0 then
    stage.vars.set("done", 1)
    stage.killUntrackedShips(3)
    for n = 0, stage.countTrackedShips() - 1 do
      if stage.getTrackedShip(n) == 1 and ship.faction == 3 then
        ship.armour = 0
      end
    end
    stage.activateMessageGroup(1)
    stage.newShakyText('WARDEN DESTROYED', 3)
    local bulwark = stage.createShip('Bulwark', '', 1500, 0, 3, 'boss_bulwark')
    if bulwark ~= nil then
      bulwark.rot = 180
    end
  end
  -- The Bulwark's fall ends the Redline.
  if stage.vars.get("done") == 1 and stage.bossList.count() == 0 then
    stage.vars.set("done", 2)
    stage.activateMessageGroup(2)
    stage.newShakyText('BULWARK CRUMBLED', 3)
    stage.finish()
  end
end
