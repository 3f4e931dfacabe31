#pragma once
// A waypoint of the stage: a point at a tile centre that the map sets, with an
// optional HUD marker (`beacon`) and an optional player proximity test
// (`playerProx`, a radius in tiles) whose result is `on`. The stage holds 64
// waypoint slots.

#include "base/object.h"

class Waypoint : public Object {
 public:
  int x = 0;
  int y = 0;
  int beacon = 0;
  int playerProx = 0;
  int on = 0;
};
