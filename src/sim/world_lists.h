#pragma once
// The world: one ordered list per kind of live entity, in creation order
// (which decides update order and collision pairing order), and the network
// identity counter of hosted entities. Process-wide; tests reset it.

#include "sim/entity.h"

struct SimWorld {
  Entity::WorldList shipList;
  Entity::WorldList shotList;
  Entity::WorldList itemList;
  Entity::WorldList spriteList;
  Entity::WorldList gravityWellList;
  // The last network identity handed out (pre-incremented: the first is 1).
  int lastNetIdentity = 0;
};

SimWorld& simWorld();

// Takes every entity out of its world list (through `remove`, so no entity
// keeps a node of a list that is gone).
void clearWorldList(Entity::WorldList& list);

// Empties every world list and restarts the identity counter.
void resetSimWorld();

// Hands out the next network identity (1, 2, 3, ...).
int nextNetIdentity();
