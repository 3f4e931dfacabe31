// Proximity avoidance on a running stage: the neighbours come from the 3 x 3
// collision cells around the ship, and a ship covering several of those cells
// pushes once, not once per cell.
#include <gtest/gtest.h>

#include "base/log.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "ships/ai_functions.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/effects.h"
#include "stage/battle_harness.h"
#include "stage/ship_stage_hooks.h"
#include "stage/world_step.h"

namespace {

class NeighbourAvoidance : public ::testing::Test {
 protected:
  void SetUp() override {
    setDataDirectories(VANTREL_DATA_DIR);
    resetScriptTables();
    resetScriptEngine();
    resetEffects();
    resetFrameTiming();
    makeRef<Chassis>()->add_dropship("");  // links the chassis's script registration in
    startLogCapture();
    clearComponentTemplates();
    chassisList().clear();
    loadAllComponents();
    loadAllChassis();
    stopLogCapture();
    installShipStageHooks();
  }
  void TearDown() override { resetEffects(); }
};

TEST_F(NeighbourAvoidance, AShipCoveringSeveralCellsPushesOnce) {
  // (approxDistance reads 150 px along an axis as 147: a push of
  // ((256 - 147) / 15)^2 = 49 straight away from the other ship)
  struct Case {
    float x, y, otherX, otherY;
    int gox, goy;
  } cases[] = {
      {100, 0, 250, 0, -49, 0},       // across the column edge at 256: two cells, one push
      {100, 200, 250, 250, -23, -7},  // across a column and a row edge: four cells, one push
      {100, 0, 0, 0, 100, 0},         // in the ship's own cell
      {100, 0, 700, 0, 0, 0},         // beyond the radius
  };
  for (const Case& c : cases) {
    BattleHarness battle(8, 8, 1);
    Level& stage = battle.stage();
    Ref<Ship> ship = stage.createShip("Rock", "", 0, 0, 2, "");
    Ref<Ship> other = stage.createShip("Rock", "", 0, 0, 2, "");
    ASSERT_TRUE(ship && other);
    ASSERT_GT(other->wid, 16);
    ASSERT_GT(other->het, 16);
    ship->x = c.x;
    ship->y = c.y;
    other->x = c.otherX;
    other->y = c.otherY;
    enterWorldIntoGrid(stage);
    ship->controller->gox = ship->controller->goy = 0;
    aiFunctions().setProximityAvoid(ship.get(), 256);
    EXPECT_EQ(ship->controller->gox, c.gox) << c.otherX << " " << c.otherY;
    EXPECT_EQ(ship->controller->goy, c.goy) << c.otherX << " " << c.otherY;
  }
}

}  // namespace
