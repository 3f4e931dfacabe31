#pragma once
// A drifting dot circling the player's icon on the starmap, one per pixel
// collected: it wanders towards a random target within its range and picks
// a new one on arrival.

#include "base/object.h"

class OrbitingPixel : public Object {
 public:
  // Moves 5 % of the way to its target (a new random target once within a
  // pixel of it) and draws a white size x size square centred at (x + its
  // x, y + its y).
  void draw(int x, int y);

  float x = 0, y = 0;
  float targetx = 0, targety = 0;
  int range = 30;
  int size = 3;
};
