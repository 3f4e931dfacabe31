// The world step's order, which later parts of the game rely on: the grid is
// built from where everything stood at the start of the frame, dead ships
// are steered but do not move or update, and a new game speed waits for the
// next frame's timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "shell/launch_options.h"
#include "sim/world_lists.h"
#include "stage/collision_grid.h"
#include "stage/level.h"
#include "stage/stage_hooks.h"
#include "stage/world_step.h"
#include "stage_bodies.h"

namespace {

struct CountingShip : StageBody {
  using StageBody::StageBody;
  void update() override { ++updates; }
  int updates = 0;
};

class WorldStep : public ::testing::Test {
 protected:
  void SetUp() override {
    useManualClock(0);
    resetFrameTiming();
    resetSimWorld();
    stageHooks() = StageHooks{};
    level = makeRef<Level>();
    level->tileminx = level->tileminy = 40;
    level->tilemaxx = level->tilemaxy = 60;
    startLogCapture();
    level->setup_cboxes();
    stopLogCapture();
  }
  void TearDown() override {
    stageHooks() = StageHooks{};
    resetSimWorld();
    resetFrameTiming();
    useRealClock();
  }
  Ref<CountingShip> ship(float x, float y) {
    auto body = makeRef<CountingShip>("ship", x, y, 64);
    body->enterWorld(simWorld().shipList);
    return body;
  }
  // How often the entity sits in the cell (column, row).
  int appearancesIn(const Entity& e, int column, int row) {
    int count = 0;
    for (const Ref<Entity>& held : level->grid().cell(column, row))
      if (held.get() == &e) ++count;
    return count;
  }
  Ref<Level> level;
};

TEST_F(WorldStep, TheGridHoldsStartOfFramePositionsAndDeadShipsStandStill) {
  Ref<CountingShip> mover = ship(128, 128);  // cell (50, 50), moving 900 px a second right
  mover->speed = 900;
  Ref<CountingShip> wreck = ship(-600, 128);
  wreck->facts.dead = true;
  wreck->speed = 900;
  std::vector<std::string> steered;
  stageHooks().runBehavior = [&](Entity& s) {
    steered.push_back(&s == mover.get() ? "mover" : "wreck");
  };

  updateWorld(*level);

  EXPECT_NEAR(mover->x, 128 + 20, 0.01) << "moved by 900 px/s for one 22.2 ms frame";
  EXPECT_EQ(mover->updates, 1);
  EXPECT_EQ(appearancesIn(*mover, 50, 50), 1) << "entered where it stood when the frame began";
  EXPECT_EQ(steered, (std::vector<std::string>{"mover", "wreck"})) << "the dead are steered too";
  EXPECT_FLOAT_EQ(wreck->x, -600) << "a dead ship has no physics";
  EXPECT_EQ(wreck->updates, 0) << "and no update";
  EXPECT_EQ(appearancesIn(*wreck, 48, 50), 1) << "but still stands in the grid";

  // Next frame: the grid follows the mover to where the last frame left it.
  mover->x = 300;
  updateWorld(*level);
  EXPECT_EQ(appearancesIn(*mover, 51, 50), 1);
}

TEST_F(WorldStep, ANewGameSpeedTakesEffectAtTheNextFramesTiming) {
  advanceSimFrame();
  const float nominal = frameTiming.msPerFrame;
  ASSERT_FLOAT_EQ(frameTiming.frameMs, nominal);

  level->setTimeRate(0.25f);
  EXPECT_FLOAT_EQ(frameTiming.timeRate, 0.25f);
  EXPECT_FLOAT_EQ(frameTiming.frameMs, nominal) << "this frame keeps its length";
  EXPECT_FLOAT_EQ(frameTiming.frameScale, 1.0f);

  updateWorld(*level);
  EXPECT_FLOAT_EQ(frameTiming.frameMs, nominal * 0.25f);
  EXPECT_FLOAT_EQ(frameTiming.frameScale, 0.25f);
}

// Q (slow motion) and 9 (repair) are the developer's keys: held in a
// player's game they do nothing.
TEST_F(WorldStep, SlowMotionAndRepairKeysActOnlyForTheDeveloper) {
  Ref<CountingShip> player = ship(0, 0);
  level->playerShipList.addLast(Ref<Entity>(player.get()));
  int repairs = 0;
  stageHooks().repairShip = [&](Entity&, float) { ++repairs; };
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "--developer" : "a player's game");
    launchOptions.developer = developer;
    resetInput();
    repairs = 0;
    setSimTimeRate(1.0f);
    feedKey(81, true);  // Q
    feedKey(57, true);  // 9
    updateWorld(*level);
    if (developer)
      EXPECT_LT(frameTiming.timeRate, 0.5f);
    else
      EXPECT_FLOAT_EQ(frameTiming.timeRate, 1.0f);
    EXPECT_EQ(repairs, developer ? 1 : 0);
  }
  launchOptions.developer = false;
  resetInput();
}

}  // namespace
