// Two ships touching, after the bounce: ordnance detonates, scenery takes
// nothing, enemies and well-pulled ships ram, friends greet.
#include "stage/ship_contact.h"
#include "ship_content.h"
#include "sim/control.h"
#include "sim/gertrude.h"
#include "stage/faction_table.h"

namespace {

// Adds a Mine chassis (mass 5, armour 4, ord set) to the shared content and reloads it. Factions 1
// and 2 are made hostile in both directions, and 1 and 3 friendly in both directions.
class ShipContactTest : public ShipContentFixture {
 protected:
  void SetUp() override {
    ShipContentFixture::SetUp();
    chassisScript("Mine", "c.mass = 5 c.stat.armour = 4 c.ord = 1");
    loadContent();
    initFactionTable(0);
    setFactionRelation(1, 2, -1);
    setFactionRelation(2, 1, -1);
    setFactionRelation(1, 3, 1);
    setFactionRelation(3, 1, 1);
  }
};

TEST_F(ShipContactTest, WhatEachPairTakesFromAContact) {
  struct Case {
    const char* what;
    const char* chassisA;
    int factionA;
    const char* chassisB;
    int factionB;
    bool inertB, pulled;
    int impact;
    float lossA, lossB;  // armour lost
  } cases[] = {
      // min(900 x 2 / 180, 2 x the weaker base armour 10) = 10 each way.
      {"enemies ram", "Dart", 1, "Brick", 2, false, false, 900, 10, 10},
      // The cap: 2 x 10 = 20 although 3600 x 2 / 180 = 40.
      {"a hard ram is capped by the weaker hull", "Dart", 1, "Brick", 2, false, false, 3600, 20,
       20},
      {"allies only greet", "Dart", 1, "Brick", 3, false, false, 900, 0, 0},
      {"a well's pull lets allies ram", "Dart", 1, "Brick", 3, false, true, 900, 10, 10},
      {"scenery takes nothing", "Dart", 1, "Brick", 2, true, false, 900, 0, 0},
      {"ordnance is spent, its victim untouched here", "Mine", 2, "Dart", 1, false, false, 900, 4,
       0},
  };
  for (const Case& c : cases) {
    // A is always a faction-1 or faction-2 ship and B the other side of the pair, so each case
    // picks one relation from the table set up above.
    Ref<Ship> a = makeTestShip(c.chassisA, {}, "ai", c.factionA);
    Ref<Ship> b = makeTestShip(c.chassisB, {}, "ai", c.factionB);
    a->barrier = b->barrier = 0;
    // Setting "inert" on B's controller vars is what makes B scenery in that case.
    if (c.inertB) b->controller->vars->set("inert", 1);
    // Only A is marked as pulled by a gravity well, yet the allied case expects both hulls to take
    // damage.
    a->beingAffectedByGravityWell = c.pulled ? 1 : 0;
    const float armourA = a->armour, armourB = b->armour;
    shipMeetsShip(*a, *b, c.impact);
    // Losses are measured against the armour read just before the contact. In the mine case the
    // Mine loses its whole 4 armour and the Dart loses nothing.
    EXPECT_FLOAT_EQ(armourA - a->armour, c.lossA) << c.what;
    EXPECT_FLOAT_EQ(armourB - b->armour, c.lossB) << c.what;
    // When both hulls take damage, each ship's placeholder records the other's id as its nemesis.
    if (c.lossA > 0 && c.lossB > 0) {
      EXPECT_EQ(a->placeholder->nemesis_idnum, b->placeholder->idnum) << c.what;
      EXPECT_EQ(b->placeholder->nemesis_idnum, a->placeholder->idnum) << c.what;
    }
  }
}

}  // namespace
