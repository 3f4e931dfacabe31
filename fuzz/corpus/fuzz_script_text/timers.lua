-- a gun script
function update()
  if timer.tick() == 1 then vars.set("shots", vars.get("shots") + 1) end
  timer.maxTime = 1e40
  objects.set("me", timer)
  for k, v in objects.map.each() do vars.set(k, 1) end
  vars.vars[3][0] = "x"
  return vars.vars[16]
end
