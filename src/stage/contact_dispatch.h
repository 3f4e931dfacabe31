#pragma once
// Pair tests and contacts of the collision grid: the filters (in their
// order), the precise oriented-box test, the bounce of two ships, and the
// dispatch of a contact by class to its handler (through the stage hooks).

#include "sim/entity.h"
#include "stage/collision_grid.h"

// Whether the pair (a, b) survives the collision filters.
bool pairPassesFilters(Entity& a, Entity& b);

// The precise test on truncated positions, sizes and facings: a cheap radius
// rejection and acceptance first, then the reach of each box along the line
// between the centres.
bool overlapTest(const Entity& a, const Entity& b);

// The bounce of two ships in contact: a separating force on each and an
// elastic exchange along the normal with restitution 0.95. Returns the impact
// value. No NaN or infinity comes out, whatever the sizes and masses.
int bounceShips(Entity& a, Entity& b);

// What happens after a contact, by the two classes.
void dispatchContact(Entity& a, Entity& b);

// Starts fetching what the pair tests read first of every entity in the
// cell (its place in the world, its kind, its position), so that a cell's
// entities arrive from memory together rather than one after another.
void prefetchCellEntities(const CollisionGrid::Cell& cell);

// Tests every pair of one grid cell once (in cell order, each A against the
// entities after it) and dispatches the contacts. Entities that leave the
// world during the pass are skipped from then on. `kinds` holds the kinds of
// the cell's entries in order (the grid keeps them): pairs of one kind that
// cannot meet (shots, items, wells) are passed over without reading either.
void testCellPairs(CollisionGrid::Cell& cell, const std::vector<EntityKind>& kinds);
