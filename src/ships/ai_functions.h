#pragma once
// The helpers every AI behaviour steers with, built-in or scripted: proximity
// avoidance, the holding pattern around the goal, facing, goal setting,
// thrusting along the steering vector, the throttled target search and the
// weapon calls. A behaviour sums its pieces into the controller's `gox`, `goy`
// (zeroed by runBehavior every frame), then turns and thrusts. One instance
// exists for the whole program; AI scripts see it as "AI".

#include <string>

#include "base/object.h"

class Ship;

class AIfunctions : public Object {
 public:
  // Logs the text.
  int GFP(const std::string& text);
  // Adds a push away from ships within radius and from the arena edges to gox, goy.
  int setProximityAvoid(Ship* ship, int radius);
  // Adds an orbit around the goal ("holdrad", "holddir") to gox, goy.
  int holdingPattern(Ship* ship);
  // Turns toward "go" (the steering vector), "goal" or "target"; rate 0 = own turn rate.
  int face(Ship* ship, const std::string& what, float rate);
  // Goal = the (uncloaked) target's position ("target") or (128, 128) ("center").
  int setGoalTo(Ship* ship, const std::string& what);
  // Thrust along the steering vector.
  int go(Ship* ship, float amount);
  // approxDistance.
  float getDist(int dx, int dy);
  // The throttled search (relation -1 hostile, 1 allied, 2 any); 1 when a search found a target.
  int getTarget(Ship* ship, int range, int interval, int relation, int includeCloaked);
  // Fires the group at (x, y) (at the target when both are 0).
  int fireWeapons(Ship* ship, int group, int x, int y);
  // As fireWeapons, but the whole group holds fire while any of its guns is charging.
  int fireAIWeapons(Ship* ship, int group, int x, int y);
  // Both groups and every ability, the abilities tuned for AI use on the first call.
  int fireEverything(Ship* ship);
};

// The one instance.
AIfunctions& aiFunctions();
