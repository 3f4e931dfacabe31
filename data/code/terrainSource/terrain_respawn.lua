-- A spawner tile, placed by a map's ship record. It copies its template ship
-- (the first ship it tracks) into the arena and keeps the game's spawner
-- variables in terrain.vars:
--   state       -1 finished, 0 waiting, 1 spawning (a map keeps it in a
--               byte, so -1 comes back as 255: such a spawner is finished
--               until a stage script forces its group, as the campaign's
--               battles do)
--   spawnmode   0 one ship every spawndelay ms until spawnnum are out
--               1 all spawnnum at once
--               3 keep spawnnum alive, one more every spawndelay ms, forever
--   trigger     0 waits for stage.activateSpawnGroup(group)
--               1 wakes when a player flies within four tiles
--               2 wakes when its countdown (spawntimer, from spawndelay) is
--                 run down by stage.advanceSpawnCountdowns(ms)
--   spawntimer  0 right after activation: the first ship comes at once
-- Ships it makes warp in around the tile centre and are tracked by the tile.

function initHost()
  terrain.callWithin = 0
  terrain.vars.set("made", 0)
  if terrain.vars.get("state") > 1 then
    terrain.vars.set("state", -1)
  end
  if terrain.vars.get("trigger") == 2 then
    terrain.vars.set("spawntimer", terrain.vars.get("spawndelay"))
  end
end

function playerNear(reach)
  for s in stage.playerShipList.each() do
    if s.dead == 0 and math.abs(s.x - terrain.centerx) < reach and math.abs(s.y - terrain.centery) < reach then
      return true
    end
  end
  return false
end

function wake()
  terrain.vars.set("state", 1)
  terrain.vars.set("spawntimer", 0)
end

function spawnOne()
  local template = terrain.trackList.first()
  if isNull(template) then
    terrain.vars.set("state", -1)
    return
  end
  local chassis = template.name
  local config = template.config
  local faction = template.faction
  local behavior = template.behavior
  local x = terrain.centerx + math.random(-80, 80)
  local y = terrain.centery + math.random(-80, 80)
  local made = stage.warpShip(chassis, config, x, y, faction, behavior, 900)
  if not isNull(made) then
    terrain.trackShip(made)
  end
  terrain.vars.set("made", terrain.vars.get("made") + 1)
end

function updateHost()
  local v = terrain.vars
  local state = v.get("state")
  if state < 0 then
    return
  end
  if state == 0 then
    local trigger = v.get("trigger")
    if trigger == 1 and playerNear(1024) then
      wake()
    elseif trigger == 2 and v.get("spawntimer") <= 0 then
      wake()
    end
    return
  end

  local mode = v.get("spawnmode")
  local wanted = v.get("spawnnum")
  local delay = v.get("spawndelay")
  if delay < 100 then
    delay = 100
  end
  -- The first ship of an activation comes at once; then one per delay.
  local due = false
  if v.get("spawntimer") == 0 then
    v.set("spawntimer", 1)
    due = true
  elseif terrain.hasTimerTicked("spawn", delay) == 1 then
    due = true
  end

  if mode == 1 then
    for i = 1, wanted do
      spawnOne()
    end
    v.set("state", -1)
  elseif mode == 3 then
    local alive = terrain.trackCount - 1
    if due and alive < wanted then
      spawnOne()
    end
  else
    if due and v.get("made") < wanted then
      spawnOne()
    end
    if v.get("made") >= wanted then
      v.set("state", -1)
    end
  end
end
