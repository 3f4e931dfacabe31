#pragma once
// A quick walk over a world list for passes that only read or nudge the
// entities (the grid's filling, the arena wrap): no references are taken, and
// the next entity is fetched from memory while the current one is handled,
// since in a crowded arena the walk waits on memory more than it computes.
// Such a pass must not add entities to the list nor remove them.

#include "sim/entity.h"

template <class Visit>
void walkWorldListSteady(const Entity::WorldList& list, Visit&& visit) {
  for (Entity::WorldList::Link* node = list.firstLink(); node; node = node->next) {
    if (Entity::WorldList::Link* next = node->next) {
      __builtin_prefetch(next->next);
      const char* entity = reinterpret_cast<const char*>(next->value.get());
      __builtin_prefetch(entity);
      __builtin_prefetch(entity + 64);
      __builtin_prefetch(entity + 128);
      __builtin_prefetch(entity + 192);
    }
    visit(*node->value);
  }
}

// For walks that may add or remove entities (and so go through the list's
// own safe walk): called on the entity being handled, it starts fetching the
// one after it, so that entity is at hand when the walk gets there.
inline void prefetchNextInWorld(const Entity& entity) {
  const Entity::WorldList::Link* link = entity.link;
  if (!link || !link->next) return;
  const Entity::WorldList::Link* next = link->next;
  __builtin_prefetch(next->next);
  const char* following = reinterpret_cast<const char*>(next->value.get());
  __builtin_prefetch(following);
  __builtin_prefetch(following + 128);
  __builtin_prefetch(following + 192);
  __builtin_prefetch(following + 256);
}
