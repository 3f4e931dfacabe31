#pragma once
// An invisible, immovable entity that pulls (direction -1) or pushes ships,
// shots and items inside its range, suspends friendly-fire rules for what it
// pulls, and can teleport whatever comes near its centre to a fixed point.
// Abilities and stage scripts make wells with `Level.makeGravityWell`; the
// collision dispatcher calls `gravityWellContact` for everything its box
// touches.

#include "base/object.h"
#include "sim/entity.h"

class Gertrude;

class GravityWell : public Entity {
 public:
  // Class, mass 6, never moves, at (x, y) with range, force, direction and
  // lifetime (-1 = permanent); joins the world's well list.
  void init(int x, int y, int range, float force, int direction, int lifetime);
  // range = r; the collision box (wid = het = 2r) reaches exactly the range.
  void setRange(float r);
  // Entities closer than radius to the centre are teleported to (x, y).
  void setWarp(int radius, int x, int y);
  // The ship behind this placeholder is ignored by the well (added once).
  void ignorePlaceholder(Gertrude* g);

  void setClass() override;
  // Counts the lifetime down; death when it runs out.
  void update() override;
  void death() override;

  float range = 0;
  float force = 5.0f;
  int direction = -1;
  int warpradius = 0;
  int warpx = 0;
  int warpy = 0;
  int lifetimer = -1;
};

// A well's contact with an entity its box touches: the pull or push, the
// friendly-fire mark, the waves on ships, and the warp near the centre.
void gravityWellContact(GravityWell& well, Entity& e);
