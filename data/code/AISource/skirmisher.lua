-- Skirmisher: darts in, fires a volley, then breaks away to a wide orbit
-- until its guns are ready again. "s" is the ship, "AI" the helpers.
function update()
  local c = s.controller
  c.vars.init('holdrad', 320)
  c.vars.init('holddir', 1)
  if c.goalx == 0 and c.goaly == 0 then
    c.goalx = s.x
    c.goaly = s.y
  end
  AI.setProximityAvoid(s, 200)
  AI.getTarget(s, 2500, 1200, -1, 1)
  if isNull(c.target) or c.target.dead == 1 then
    AI.holdingPattern(s)
    AI.face(s, 'go', 0)
    AI.go(s, 0.6)
    return
  end
  AI.setGoalTo(s, 'target')
  local dx = c.goalx - s.x
  local dy = c.goaly - s.y
  local near = AI.getDist(dx, dy) < 260
  if c.hasTimerTicked('skirmish', 2200) == 1 then
    if c.vars.get('breaking') == 1 then c.vars.set('breaking', 0) else c.vars.set('breaking', 1) end
  end
  if c.vars.get('breaking') == 1 then
    -- Breaking away: a wide orbit, guns cold.
    c.vars.set('holdrad', 420)
    AI.holdingPattern(s)
    AI.face(s, 'go', 0)
    AI.go(s, 1.0)
  else
    -- The run: straight at the target, firing once close.
    c.vars.set('holdrad', 60)
    AI.holdingPattern(s)
    AI.face(s, 'goal', 0)
    AI.go(s, 1.0)
    if near then AI.fireAIWeapons(s, 0, 0, 0) end
  end
end
