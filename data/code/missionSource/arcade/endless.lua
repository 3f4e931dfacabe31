-- Arcade: Endless. Waves from the whole pirate roster warp in at the four
-- corners, each wave with a bigger budget and meaner ships than the last,
-- until the player's ship is lost. Kills in quick succession raise the score
-- multiplier, and its ceiling climbs with the waves. Every fifth wave a
-- flagship leads. The pilot's best score is kept by the game.

-- The roster: the wave from which each kind joins, what it costs from the
-- wave's budget, and how it flies.
roster = {
  { from = 1, cost = 1, chassis = 'Raider', behavior = 'circleandshoot' },
  { from = 1, cost = 1, chassis = 'Skimmer', behavior = 'skirmisher' },
  { from = 2, cost = 2, chassis = 'Saucer', behavior = 'ufo' },
  { from = 2, cost = 2, chassis = 'Sentry', behavior = 'turret' },
  { from = 3, cost = 2, chassis = 'Mauler', behavior = 'claws' },
  { from = 3, cost = 1, chassis = 'Bubble', behavior = 'bubbledrone' },
  { from = 4, cost = 3, chassis = 'Harrier', behavior = 'flyby' },
  { from = 4, cost = 2, chassis = 'Spitter', behavior = 'circleandshoot' },
  { from = 5, cost = 3, chassis = 'Carapace', behavior = 'pillbug' },
  { from = 5, cost = 2, chassis = 'Hover', behavior = 'strafeturret' },
  { from = 6, cost = 2, chassis = 'Pulsar', behavior = 'pulsardrone' },
  { from = 6, cost = 3, chassis = 'Flicker', behavior = 'blinkturret' },
  { from = 7, cost = 3, chassis = 'Shade', behavior = 'stalker' },
  { from = 7, cost = 3, chassis = 'Layer', behavior = 'minelayer' },
  { from = 8, cost = 3, chassis = 'Phase', behavior = 'phaser' },
  { from = 8, cost = 3, chassis = 'Node', behavior = 'node' },
  { from = 9, cost = 4, chassis = 'Bomber', behavior = 'circleandshoot' },
  { from = 9, cost = 3, chassis = 'Urchin', behavior = 'spiker' },
  { from = 10, cost = 4, chassis = 'Aegis', behavior = 'shieldturret' },
  { from = 10, cost = 3, chassis = 'Whirligig', behavior = 'spinner' },
}

-- Ordnance does not hold a wave open: the wave is over when the ships are.
ordnance = { Dart = 1, Limpet = 1, Torpedo = 1, Glob = 1, Charge = 1 }

function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.multiplierMax = 4
  stage.loadMap('endless')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'ARCADE MODE. THEY KEEP COMING. YOU KEEP SCORING. QUICK KILLS MULTIPLY POINTS.')
  stage.addMessageToGroup(1, 'stolenrobot', 'A FLAGSHIP. IT IS WORTH A LOT OF POINTS. IT IS ALSO WORTH A LOT OF TORPEDOES.')
  stage.activateMessageGroup(0)
end

function pirateCount()
  local left = 0
  for n = 0, stage.countTrackedShips() - 1 do
    if stage.getTrackedShip(n) == 1 and ordnance[ship.name] == nil then
      left = left + 1
    end
  end
  return left
end

function warpIn(entry, corner)
  local w = stage.waypoint_get(corner)
  stage.warpShip(entry.chassis, '', w.x + math.random(-200, 200), w.y + math.random(-200, 200), 3, entry.behavior, 1000)
end

function startWave(wave)
  stage.newShakyText('WAVE ' .. wave, 3)
  stage.multiplierMax = math.min(4 + math.floor(wave / 3), 10)
  local open = {}
  for i, entry in ipairs(roster) do
    if wave >= entry.from then
      open[#open + 1] = entry
    end
  end
  local budget = 2 + wave * 2
  if wave % 5 == 0 then
    stage.activateMessageGroup(1)
    warpIn({ chassis = 'Galleon', behavior = 'capitolship' }, 1 + (wave / 5) % 4)
    budget = budget - 6
  end
  local corner = 1
  while budget > 0 do
    -- Newer kinds come more often: the last four open kinds are picked twice as much.
    local pick = math.random(1, #open + math.min(4, #open))
    if pick > #open then
      pick = #open - (pick - #open) + 1
    end
    local entry = open[pick]
    if entry.cost <= budget then
      warpIn(entry, corner)
      corner = 1 + (corner % 4)
    end
    budget = budget - entry.cost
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
  if pirateCount() == 0 then
    if stage.scriptTimerTick("breather", 2000) == 1 then
      local wave = stage.vars.get("wave") + 1
      stage.vars.set("wave", wave)
      startWave(wave)
    end
  end
end
