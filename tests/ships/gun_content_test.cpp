// The shipped guns in battle: every gun component of the game's own content,
// on the game's own chassis, fires at a hostile ship for three seconds of a
// headless battle without a script error stopping it, and the ships get hurt.
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "sim/effects.h"
#include "stage/battle_harness.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedGuns, EveryGunComponentFiresAndHurtsInABattle) {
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
  std::vector<std::string> guns;
  componentTemplates().forEach([&](Component& c) {
    if (!c.weapon[0].empty()) guns.push_back(c.name);
  });
  stopLogCapture();
  ASSERT_GE(guns.size(), 12u);

  for (const std::string& gunComponent : guns) {
    BattleHarness battle(6, 6, 7);
    Ref<Ship> shooter = battle.addArmedShip("Lamjet", {{gunComponent, 0, 0}}, 1, -100, 0, 0);
    Ref<Ship> target = battle.addArmedShip("Bastion", {}, 2, 100, 0, 180);
    ASSERT_TRUE(shooter && target) << gunComponent;
    battle.fightEachOther();
    Ref<Gun> gun =
        shooter->gunGroup[0].empty() ? shooter->gunGroup[1].first() : shooter->gunGroup[0].first();
    ASSERT_TRUE(gun) << gunComponent;
    bool fired = false;
    for (int frame = 0; frame < 135 && !target->dead; ++frame) {
      if (!gun->owner) break;
      // A secondary gun needs its own trigger: pulled for 20 frames, let go for 10.
      if (gun.get() != shooter->gunGroup[0].first().get()) {
        if (frame % 30 < 20) gun->fire(static_cast<int>(target->x), static_cast<int>(target->y), 0);
      }
      battle.step(1);
      fired = fired || gun->firing_start == 0 || gun->firing;
    }
    EXPECT_TRUE(fired) << gunComponent;
    if (gun->fixed == 6) continue;  // a tail gun covers the rear, away from the target
    if (gun->shotdamage > 0) {
      EXPECT_LT(target->armour, target->stat->armour) << gunComponent;
    } else {
      EXPECT_EQ(target->armour, target->stat->armour) << gunComponent;  // the mender heals
    }
  }
  resetEffects();
  chassisList().clear();
  clearComponentTemplates();
  netSessionState().netHost = nullptr;
}

}  // namespace
