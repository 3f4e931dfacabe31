#pragma once
// A ship's two gun groups as one weapon: firing a whole group (identical
// primary guns pair up into batteries that take turns), the group's reach,
// shot speed, fire rate and damage rate, and the lead on a moving target.
// The player's controls, AI behaviours, abilities and contacts use these.

#include <optional>
#include <string>
#include <utility>

class Ship;

// Fires group 0 (primary) or 1 (secondary) at (x, y), or at the controller's
// target when both are 0; only guns named gunName when given. 1 when any fired.
int fireGroup(Ship* ship, int group, float x, float y, const std::string& gunName);
// The largest shot range, shot speed of the group (0 when empty).
float groupMaxRange(Ship* ship, int group);
float groupMaxShotSpeed(Ship* ship, int group);
// Running averages over the group: the fire delay, and the damage per second.
int groupFireDelay(Ship* ship, int group);
float groupDamageRate(Ship* ship, int group);
// The aim point that leads the controller's target for shots of speed
// shotSpeed (0: the group's fastest); none without a target.
std::optional<std::pair<float, float>> leadTarget(Ship* ship, int group, int shotSpeed);
