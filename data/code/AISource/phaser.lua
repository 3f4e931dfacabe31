-- Phaser: a skipping fighter. It circles at gun range; every few seconds it
-- shows its caution marker (the tell), then skips to a
-- point behind its target and opens fire there.
-- "s" is the ship, "AI" the helpers.
function update()
  local c = s.controller
  if c.vars.get('tuned') == 0 then
    c.vars.set('tuned', 1)
    s.abilitySetVar('Blink2', 'cost', 0)
    s.abilitySetVar('Blink2', 'notify', 0)
  end
  if c.goalx == 0 and c.goaly == 0 then
    c.goalx = s.x
    c.goaly = s.y
  end
  AI.setProximityAvoid(s, 256)
  c.vars.init('holdrad', 260)
  AI.getTarget(s, 2500, 1500, -1, 1)
  if isNull(c.target) or c.target.dead == 1 then
    AI.holdingPattern(s)
    AI.face(s, 'go', 0)
    AI.go(s, 0.8)
    return
  end
  AI.setGoalTo(s, 'target')
  AI.holdingPattern(s)
  AI.face(s, 'goal', 0)
  AI.go(s, 1.0)
  AI.fireAIWeapons(s, 0, 0, 0)
  if c.vars.get('charging') == 0 then
    if c.hasTimerTicked('skip', 5000) == 1 then
      c.vars.set('charging', 1)
      c.vars.set('caution', 1)
      c.resetTimer('charge', 800, 0)
    end
  elseif c.hasTimerTicked('charge', 800) == 1 then
    c.vars.set('charging', 0)
    c.vars.set('caution', 0)
    -- Through to the far side of the target, 180 px past it.
    local dx = c.goalx - s.x
    local dy = c.goaly - s.y
    local d = AI.getDist(dx, dy)
    if d > 1 then
      s.activateAbility(c.goalx + dx / d * 180, c.goaly + dy / d * 180, 'Blink2', 0)
    end
  end
end
