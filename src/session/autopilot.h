#pragma once
// The autopilot of automated runs (`--controls autopilot`): it flies the
// local player's ship the way a first-time player would: to the lit beacon
// when there is one, else at the nearest enemy, firing once it is in reach,
// else to whatever is lying about to be picked up. It steers only where the
// battle runs in this process (single player or the host).

class Level;
class Ship;
class TGNetObject;

struct Steering {
  bool thrust = false;
  bool fire = false;
  double aimX = 0, aimY = 0;  // a point of the world
};

// What the pilot of `ship` does on this frame of `stage`.
Steering autopilotSteering(const Level& stage, const Ship& ship);

// Writes this frame's steering of the local player's ship into the input
// object; leaves it alone when there is no such ship here.
void applyAutopilot(TGNetObject& input);
