/*
 * Checks the faction table's rules. A faction is its own ally and cannot hurt itself unless its
 * friendly fire is on. Relations are set one direction at a time, yet alliance is found from
 * either direction. Factions outside 0 to 7 are neutral, can be hurt, and ignore every change.
 */
#include <gtest/gtest.h>

#include "stage/faction_table.h"

namespace {

TEST(FactionTable, RelationsAndFriendlyFire) {
  initFactionTable(0);
  EXPECT_EQ(factionsAllied(1, 1), 1);
  EXPECT_EQ(factionsCanHurt(1, 1), 0) << "a faction is its own ally";
  setFactionFriendlyFire(1, 1);
  EXPECT_EQ(factionsCanHurt(1, 1), 1) << "unless it has friendly fire";

  initFactionTable(0);
  setFactionRelation(2, 3, 1);  // one direction only
  EXPECT_EQ(factionsAllied(3, 2), 1);
  EXPECT_EQ(factionsCanHurt(3, 2), 0);
  EXPECT_EQ(factionsEnemies(3, 2), 0);

  setFactionRelation(2, 3, -1);
  setFactionRelation(3, 2, 1);
  EXPECT_EQ(factionsEnemies(2, 3), 1);
  // With 2 hostile to 3 and 3 friendly to 2, the pair is enemies and allies at once. The alliance
  // still blocks damage until faction 3 turns friendly fire on.
  EXPECT_EQ(factionsAllied(2, 3), 1);
  EXPECT_EQ(factionsCanHurt(2, 3), 0);
  setFactionFriendlyFire(3, 1);
  EXPECT_EQ(factionsCanHurt(2, 3), 1);

  // Filling with -1 makes factions 0 and 7 enemies, while faction 4 keeps relation 1 with itself.
  initFactionTable(-1);
  EXPECT_EQ(factionsEnemies(0, 7), 1);
  EXPECT_EQ(factionRelation(4, 4), 1);
  EXPECT_EQ(factionFriendlyFire(3), 0);
  initFactionTable(0);
}

TEST(FactionTable, FactionsOutsideTheTableAreNeutralAndCanHurt) {
  initFactionTable(1);
  for (int outside : {-1, 8, 1000, -2147483647 - 1}) {
    EXPECT_EQ(factionsAllied(outside, 1), 0) << outside;
    EXPECT_EQ(factionsEnemies(1, outside), 0) << outside;
    EXPECT_EQ(factionsCanHurt(outside, outside), 1) << outside;
    EXPECT_EQ(factionRelation(outside, 0), 0) << outside;
    setFactionRelation(outside, 0, 5);   // ignored
    setFactionFriendlyFire(outside, 1);  // ignored
  }
  initFactionTable(0);
}

}  // namespace
