#pragma once
// What ships need from the stage above them: the faction relations and the
// camera's shake and zoom for a player's ship. The stage fills these in at
// start-up (stage/ship_stage_hooks.cpp); while one is empty, ships do the
// plain thing said beside it.

#include <functional>

struct ShipHooks {
  // The faction table entry [a, b]. Empty: every pair reads 0 (neutral).
  std::function<int(int a, int b)> factionRelation;
  // 0 only when the two factions may not hurt each other. Empty: 1 (all may).
  std::function<int(int a, int b)> factionsCanHurt;
  // The stage's point multiplier (dying ships drop points by it). Empty: 0.
  std::function<float()> pointMultiplier;
};

ShipHooks& shipHooks();

// The hooks' answers, with their plain fallbacks.
int shipFactionRelation(int a, int b);
int shipFactionsCanHurt(int a, int b);
float shipPointMultiplier();
