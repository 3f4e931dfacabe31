-- Arcade: Endless. Waves of pirates from the four corners, each wave bigger
-- and meaner than the last, until the player's ship is lost. Kills in quick
-- succession raise the score multiplier.

-- The roster: wave number from which each kind joins in. A new hull joins the
-- arcade by adding a line here and a branch in warpEnemy.
roster = { 1, 2, 4 }

function warpEnemy(kind, x, y)
  if kind == 1 then
    stage.warpShip('Raider', '', x, y, 3, 'circleandshoot', 1000)
  elseif kind == 2 then
    stage.warpShip('Skimmer', '', x, y, 3, 'skirmisher', 1000)
  elseif kind == 3 then
    stage.warpShip('Sentry', '', x, y, 3, 'turret', 1000)
  end
end

function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.multiplierMax = 4
  stage.loadMap('endless')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'ARCADE MODE. THEY KEEP COMING. YOU KEEP SCORING. QUICK KILLS MULTIPLY POINTS.')
  stage.activateMessageGroup(0)
end

function startWave(wave)
  stage.newShakyText('WAVE ' .. wave, 3)
  local count = 2 + wave
  for i = 1, count do
    local corner = 1 + (i % 4)
    local w = stage.waypoint_get(corner)
    local kinds = 0
    for k, from in ipairs(roster) do
      if wave >= from then
        kinds = k
      end
    end
    local kind = 1 + ((i + wave) % kinds)
    warpEnemy(kind, w.x + math.random(-200, 200), w.y + math.random(-200, 200))
  end
  if wave % 3 == 0 then
    stage.create_item('heal', 0, 0)
  end
end

function update()
  stage.borders()
  if stage.vars.get("wave") == 0 then
    if stage.scriptTimerTick("opening", 2500) == 1 then
      stage.vars.set("wave", 1)
      startWave(1)
    end
    return
  end
  if stage.countTrackedShips() == 0 then
    if stage.scriptTimerTick("breather", 2000) == 1 then
      local wave = stage.vars.get("wave") + 1
      stage.vars.set("wave", wave)
      startWave(wave)
    end
  end
end
