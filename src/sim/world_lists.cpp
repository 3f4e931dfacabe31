/*
 * Holds the single process-wide world and empties its lists front to back, one first node per
 * pass, until each is empty.
 */
#include "sim/world_lists.h"

SimWorld& simWorld() {
  static SimWorld world;
  return world;
}

void clearWorldList(Entity::WorldList& list) {
  while (!list.empty()) {
    Entity::WorldList::Link* first = list.firstLink();
    Ref<Entity> entity = first->value;
    // The loop ends only because this removal takes the first node out of the list.
    if (entity->link == first) {
      entity->remove();
    } else {
      list.removeLink(first);  // entered by hand: just drop it
    }
  }
}

void resetSimWorld() {
  SimWorld& world = simWorld();
  clearWorldList(world.shipList);
  clearWorldList(world.shotList);
  clearWorldList(world.itemList);
  clearWorldList(world.spriteList);
  clearWorldList(world.gravityWellList);
}
