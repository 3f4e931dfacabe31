-- Deepfield: Escort. The convoy's galleon crosses the field from waypoint to
-- waypoint (this stage steers it); claws and pillbugs come for it, and a
-- jammer that stuns everything near it. The stage is won when the galleon
-- reaches the far side, or, if it is lost, when its killers are dead.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('escort')
  stage.setMusic('music_battle.ogg', 0)
  local start = stage.waypoint_get(1)
  convoy = stage.createShip('Galleon', '', start.x, start.y, 2, 'goto')
  stage.vars.set("leg", 2)
  stage.addMessageToGroup(0, 'archangel', 'The convoy galleon has no guns to spare. Stay with it until it is across. My maulers will stay with you.')
  stage.addMessageToGroup(1, 'archangel', 'Claws from the north, pillbugs from the south. Pillbugs armour up while they close: hit them when they open fire.')
  stage.addMessageToGroup(2, 'stolenrobot', 'A JAMMER. WHEN IT FLASHES IT IS ABOUT TO STUN EVERYTHING NEAR IT. BE ELSEWHERE.')
  stage.addMessageToGroup(3, 'archangel', 'The convoy is across. That is one more town with food this winter.')
  stage.addMessageToGroup(4, 'archangel', 'The galleon is gone. Make them pay for it.')
  stage.addMessageToGroup(5, 'archangel', 'It is over. We will not forget that crew.')
  stage.activateMessageGroup(0)
end

function convoyAlive()
  return convoy ~= nil and convoy.dead == 0 and convoy.armour > 0
end

-- The jammer closes on the galleon; every five seconds it flashes its
-- caution marker, then pulses a second later.
function steerJammer()
  if isNull(jammer) or jammer.dead == 1 then
    return
  end
  local c = jammer.controller
  c.vars.set('firing', 0)
  if convoyAlive() then
    c.goalx = convoy.x
    c.goaly = convoy.y
  end
  local beat = stage.vars.get("jambeat")
  if beat == 0 and stage.scriptTimerTick("jamming", 5000) == 1 then
    stage.vars.set("jambeat", 1)
    c.vars.set('caution', 1)
    stage.createText('JAMMING', jammer.x, jammer.y - 50, 1000)
  elseif beat == 1 and stage.scriptTimerTick("jamtell", 1000) == 1 then
    stage.vars.set("jambeat", 0)
    c.vars.set('firing', 1)
  end
end

function update()
  stage.borders()
  steerJammer()
  local leg = stage.vars.get("leg")
  if stage.vars.get("done") == 1 then
    return
  end
  if convoyAlive() then
    local w = stage.waypoint_get(leg)
    convoy.controller.goalx = w.x
    convoy.controller.goaly = w.y
    if AIdistance(convoy.x - w.x, convoy.y - w.y) < 250 then
      if leg == 4 then
        stage.vars.set("done", 1)
        stage.activateMessageGroup(3)
        stage.finish()
        return
      end
      stage.vars.set("leg", leg + 1)
      stage.activateSpawnGroup(leg - 1, 0)
      stage.activateMessageGroup(leg - 1)
      if leg == 3 then
        local far = stage.waypoint_get(4)
        jammer = stage.createShip('Jammer', '', far.x, far.y - 600, 3, 'goto')
      end
    end
  else
    if stage.vars.get("lost") == 0 then
      stage.vars.set("lost", 1)
      stage.activateMessageGroup(4)
      stage.activateSpawnGroup(1, 0)
      stage.activateSpawnGroup(2, 0)
    end
    if stage.countTrackedShips() == 0 and stage.respawnsStillActive() == 0 then
      stage.vars.set("done", 1)
      stage.activateMessageGroup(5)
      stage.finish()
    end
  end
end

function AIdistance(dx, dy)
  return math.sqrt(dx * dx + dy * dy)
end
