-- Stalker: a cloaked raider's way. It closes in unseen, drops its cloak
-- well out of gun range and shows its caution marker for a breath (the
-- tell), then makes one firing pass and breaks away to cloak again.
-- "s" is the ship, "AI" the helpers. Phases: 0 hunting, 1 the tell, 2 firing,
-- 3 breaking away.
function update()
  local c = s.controller
  if c.vars.get('tuned') == 0 then
    c.vars.set('tuned', 1)
    s.abilitySetVar('Cloak', 'cost', 0)
    s.abilitySetVar('Cloak', 'skipgfx', 1)
  end
  if c.goalx == 0 and c.goaly == 0 then
    c.goalx = s.x
    c.goaly = s.y
  end
  AI.setProximityAvoid(s, 200)
  AI.getTarget(s, 3000, 1500, -1, 0)
  local phase = c.vars.get('phase')
  if isNull(c.target) or c.target.dead == 1 then
    c.vars.init('holdrad', 300)
    AI.holdingPattern(s)
    AI.face(s, 'go', 0)
    AI.go(s, 0.6)
    return
  end
  AI.setGoalTo(s, 'target')
  local far = AI.getDist(c.goalx - s.x, c.goaly - s.y)
  if phase == 0 then
    if s.abilityOn('Cloak') == 0 then s.activateAbility(0, 0, 'Cloak', 0) end
    c.vars.set('holdrad', 60)
    AI.holdingPattern(s)
    AI.face(s, 'goal', 0)
    AI.go(s, 1.0)
    if far < 420 then
      -- Out of the cloak before a single shot: the marker gives it away.
      if s.abilityOn('Cloak') == 1 then s.activateAbility(0, 0, 'Cloak', 0) end
      c.vars.set('caution', 1)
      c.resetTimer('phase', 700, 0)
      c.vars.set('phase', 1)
    end
  elseif phase == 1 then
    AI.face(s, 'goal', 0)
    if c.hasTimerTicked('phase', 700) == 1 then
      c.resetTimer('phase', 2200, 0)
      c.vars.set('phase', 2)
    end
  elseif phase == 2 then
    c.vars.set('holdrad', 150)
    AI.holdingPattern(s)
    AI.face(s, 'goal', 0)
    AI.go(s, 1.0)
    AI.fireAIWeapons(s, 0, 0, 0)
    if c.hasTimerTicked('phase', 2200) == 1 then
      c.resetTimer('phase', 2500, 0)
      c.vars.set('phase', 3)
    end
  else
    c.vars.set('holdrad', 700)
    AI.holdingPattern(s)
    AI.face(s, 'go', 0)
    AI.go(s, 1.0)
    if c.hasTimerTicked('phase', 2500) == 1 then c.vars.set('phase', 0) end
  end
end
