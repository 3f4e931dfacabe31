// Ship damage: the shield, skipShields, collisions on filled hulls, critical
// hits from behind, overheat and Coolant, EMP, and odd numbers from scripts.
#include <cmath>
#include <limits>

#include "ability_fixture.h"

namespace {

using DamageTest = AbilityFixture;

// The shield of 5 soaks a hit of 3 and is left at 2. A hit of 8 empties the shield and the other 3
// reach the armour. Either way, barrierTimer restarts at 1500.
TEST_F(DamageTest, TheShieldTakesWhatItCanAndThenTheArmour) {
  struct Case {
    float hit;
    float barrierAfter, armourLost;
  } cases[] = {{3, 2, 0}, {8, 0, 3}};
  for (const Case& c : cases) {
    Ref<Ship> ship = makeTestShip("Dart", {});
    ship->stat->barrier = 10;
    ship->barrier = 5;
    const float armour = ship->armour;
    ship->damage(c.hit, 0, 1, 0, 0, 1, 1);
    EXPECT_EQ(ship->barrier, c.barrierAfter) << c.hit;
    EXPECT_EQ(armour - ship->armour, c.armourLost) << c.hit;
    EXPECT_EQ(shipTimer(*ship, "barrierTimer"), 1500) << c.hit;
  }
}

TEST_F(DamageTest, SkipShieldsPassesTheBufferAndTheShield) {
  Ref<Ship> ship = makeTestShip("Dart", {});
  ship->stat->barrier = 10;
  ship->barrier = 5;
  ship->addDamageBuffer(64);
  const float armour = ship->armour;
  EXPECT_EQ(ship->damage(3, 0, 1, 0, 0, 1, 1), 0);  // absorbed by the buffer
  EXPECT_EQ(ship->armour, armour);
  // Setting the fourth argument makes the hit skip both the 64-point buffer and the shield: damage
  // returns 1 and all 3 points come off the armour.
  EXPECT_EQ(ship->damage(3, 0, 1, 1, 0, 1, 1), 1);
  EXPECT_EQ(ship->barrier, 5);
  EXPECT_EQ(armour - ship->armour, 3);
}

TEST_F(DamageTest, AFilledPlayerShipTakesAQuarterLessThenHalfFromCollisions) {
  Ref<Ship> ship = makeTestShip("Dart", {}, "player", 1);
  ship->barrier = 0;
  ship->shapeBonusList.push_back("filled");
  const float armour = ship->armour;
  // The fifth argument marks a collision. A quarter off 10 leaves 7.5, and halving that gives
  // 3.75.
  ship->damage(10, 0, 1, 0, 1, 1, 1);
  EXPECT_FLOAT_EQ(armour - ship->armour, 3.75f);
}

TEST_F(DamageTest, ABackstabCritsOnceInItsDelay) {
  chassisScript("Hunter", "c.mass = 10 c.stat.armour = 100 c.backstabbable = 1");
  loadContent();
  Ref<Ship> ship = makeTestShip("Hunter", {});
  frames(*ship, 38);  // the first crit waits for the delay after spawning
  ship->rot = 0;      // facing +x; a hit travelling along +x comes from behind
  const float start = ship->armour;
  ship->damage(1, 0, 0, 0, 0, 1, 2);
  EXPECT_FLOAT_EQ(start - ship->armour, 17);  // 1 + 8 x 2
  // One 500 ms frame moves time on but, as the next check shows, not past the crit delay. So the
  // next hit from behind does only its base 1.
  frameLength(500);
  frames(*ship, 1);
  frameLength(20);
  const float mid = ship->armour;
  ship->damage(1, 0, 0, 0, 0, 1, 2);
  EXPECT_FLOAT_EQ(mid - ship->armour, 1);
  ship->damage(1, 180, 0, 0, 0, 1, 2);  // head-on: never a crit
}

TEST_F(DamageTest, OverheatIsShortenedByCoolantAndCapped) {
  Ref<Ship> plain = makeTestShip("Dart", {});
  Ref<Ship> cooled = makeTestShip("Dart", {{"Coolant", 0, 0}});
  plain->overheat(3000);
  cooled->overheat(3000);
  EXPECT_EQ(shipTimer(*plain, "overheat"), 3000);
  // Coolant halves the added time, from 3000 to 1500.
  EXPECT_EQ(shipTimer(*cooled, "overheat"), 1500);
  for (int i = 0; i < 5; ++i) plain->overheat(3000);
  // Six calls of 3000 would make 18000, but the timer stops at 8000. The negative call below takes
  // 3000 off it.
  EXPECT_EQ(shipTimer(*plain, "overheat"), 8000);
  plain->overheat(-3000);
  EXPECT_EQ(shipTimer(*plain, "overheat"), 5000);
}

TEST_F(DamageTest, EmpAddsToHalfTheStunLeft) {
  Ref<Ship> ship = makeTestShip("Dart", {});
  ship->EMP(1000);
  ship->EMP(2000);
  // The second call halves the 1000 still left to 500 and adds 2000, giving 2500. Resistance adds
  // both amounts in full: 1000 + 2000 = 3000.
  EXPECT_EQ(ship->emp_timer, 2500);
  EXPECT_EQ(ship->emp_resistance, 3000);
}

TEST_F(DamageTest, OddNumbersFromScriptsAreHarmless) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  Ref<Ship> ship = makeTestShip("Dart", {});
  const float armour = ship->armour;
  for (float bad : {nan, inf, -inf, -5.0f}) {
    // NaN, the infinities and a negative amount are turned away: no damage is done and damage
    // returns 0.
    EXPECT_EQ(ship->damage(bad, nan, 0, 0, 0, 1, nan), 0);
    ship->EMP(bad);
    ship->overheat(bad);
    ship->addDamageBuffer(bad);
  }
  ship->repair(nan);
  EXPECT_EQ(ship->armour, armour);
  EXPECT_TRUE(std::isfinite(ship->emp_timer));
  EXPECT_LE(shipTimer(*ship, "overheat"), 8000);
  // A huge stun is capped, so emp_timer stays finite and at most 60000.
  ship->EMP(1e30f);
  EXPECT_TRUE(std::isfinite(ship->emp_timer));
  EXPECT_LE(ship->emp_timer, 60000);
  // A huge hit that skips the shields still lands, and the ship is dead after the next frame.
  EXPECT_EQ(ship->damage(1e30f, 0, 1, 1, 0, 1, 1), 1);
  frames(*ship, 1);
  EXPECT_TRUE(ship->dead);
}

TEST_F(DamageTest, ShipsReleasedByADeathMayDieAtOnce) {
  Ref<Ship> carrier = makeTestShip("Brick", {}, "ai", 3);
  Ref<Ship> inner = makeTestShip("Dart", {}, "ai", 3, 0);
  Ref<Ship> innermost = makeTestShip("Dart", {}, "ai", 3, 0);
  carrier->dropList.addLast(inner);
  inner->dropList.addLast(innermost);
  // The drop chain loops back to a ship that is already dead. Each of the three deaths must still
  // finish and leave its ship dead.
  innermost->dropList.addLast(carrier);  // a loop back to the dead carrier
  carrier->death();
  inner->death();
  innermost->death();
  EXPECT_TRUE(carrier->dead);
  EXPECT_TRUE(inner->dead);
  EXPECT_TRUE(innermost->dead);
}

TEST_F(DamageTest, ASilentRemovalIsSilent) {
  Ref<Ship> ship = makeTestShip("Brick", {}, "ai", 3);
  Ref<Ship> neighbour = makeTestShip("Dart", {}, "ai", 2);
  neighbour->x = 100;
  ship->points = 50;
  // With dropOnDeath 0, the death leaves no item and does not set the neighbour 100 units away
  // moving, even though the ship is worth 50 points.
  ship->dropOnDeath = 0;
  ship->death();
  EXPECT_EQ(neighbour->speed, 0);
  EXPECT_EQ(simWorld().itemList.size(), 0u);
}

}  // namespace
