// Abilities in a running battle: the world step drives the frames, the stage
// bounds the arena.
#include <memory>

#include "ability_fixture.h"
#include "ships/ability.h"
#include "stage/battle_harness.h"

namespace {

class AbilityBattleTest : public AbilityFixture {
 protected:
  void SetUp() override {
    AbilityFixture::SetUp();
    harness_ = std::make_unique<BattleHarness>(4, 4, 5);  // the arena spans -1024..1024
    frameLength(20);
  }
  void TearDown() override {
    harness_.reset();
    AbilityFixture::TearDown();
  }
  std::unique_ptr<BattleHarness> harness_;
};

TEST_F(AbilityBattleTest, ABlinkOutOfTheArenaLandsOnItsEdgeAndThenBurstsThere) {
  Ref<Ship> ship = harness_->addArmedShip("Dart", {{"Blink"}, {"EMP", 1, 0}}, 1, 0, 0);
  Ref<Ship> enemy = harness_->addArmedShip("Dart", {}, 2, 1000, 200);
  ASSERT_TRUE(ship && enemy);
  ship->abilityList.forEach([](Ability& a) { namedTimerDing(a.timerList, "cooldown"); });
  ship->controller->aimx = 5000;
  ship->controller->aimy = 200;
  ASSERT_EQ(ship->activateAbility(5000, 200, "", 0), 1);
  int frames = 0;
  while (ship->abilityOn("Blink") && frames < 30) {
    harness_->step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 7);  // 150 ms of the world step's 22 ms frames
  EXPECT_EQ(ship->x, 1024);
  EXPECT_EQ(ship->y, 200);
  EXPECT_GT(enemy->emp_timer, 0);
  harness_->step(20);
  EXPECT_FALSE(ship->dead);
}

}  // namespace
