#pragma once
// The world: one ordered list per kind of live entity, in creation order
// (which decides update order and collision pairing order). Process-wide;
// tests reset it.

#include "sim/entity.h"

struct SimWorld {
  Entity::WorldList shipList;
  Entity::WorldList shotList;
  Entity::WorldList itemList;
  Entity::WorldList spriteList;
  Entity::WorldList gravityWellList;
};

SimWorld& simWorld();

// Takes every entity out of its world list (through `remove`, so no entity
// keeps a node of a list that is gone).
void clearWorldList(Entity::WorldList& list);

// Empties every world list.
void resetSimWorld();
