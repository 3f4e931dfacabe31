// What a stage script can reach on a shipped stage: the stage's shots and its
// ship search, and never the functions that reload, rewrite or delete the
// game's content or a player's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "mission_fixture.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "shell/data_directories.h"
#include "ships/ship.h"
#include "sim/shot.h"
#include "sim/world_lists.h"
#include "stage/level.h"

namespace {

using StageApi = MissionFixture;

// Runs f() of a snippet as a script object of the stage; nullopt on a script error.
std::optional<std::string> runOnStage(Level& stage, const std::string& source) {
  // Names the level "stage" for scripts, so the snippet's `stage.` calls reach this level.
  registerObject(&stage, "stage");
  Ref<TLuaClass> compiled = TLuaClass::Create(source, "stage snippet");
  // A snippet that fails to compile gives nullopt.
  if (!compiled) return std::nullopt;
  Ref<TLuaObject> object = TLuaObject::Create(compiled.get(), &stage);
  // Returns whatever `f` returns, or nullopt when `f` raises a script error.
  return object->Invoke("f");
}

TEST_F(StageApi, AStageScriptMakesShotsAndFindsTheClosestShip) {
  Level& stage = startStage("firstflight", "launch");
  Ref<Ship> raider = stage.createShip("Raider", "", 1500, 900, 3, "");
  ASSERT_TRUE(raider);
  // Registering the raider's placeholder as `expected` lets the script compare its search result
  // with `==`.
  registerObject(raider->placeholder.get(), "expected");
  const std::string at = std::to_string(static_cast<int>(raider->x)) + ", " +
                         std::to_string(static_cast<int>(raider->y));
  // The search starts at the raider's own position, so it is the closest ship. With -1 relative to
  // faction 1 the raider is found; with 1 nothing is.
  EXPECT_EQ(runOnStage(stage, "function f() return tostring(stage.getClosestShip(" + at +
                                  ", 1, -1, 50) == expected) end"),
            "true");
  EXPECT_EQ(runOnStage(stage, "function f() return tostring(isNull(stage.getClosestShip(" + at +
                                  ", 1, 1, 50))) end"),
            "true")
      << "the raider is no ally of the players";

  std::size_t shotsBefore = simWorld().shotList.size();
  // The last argument becomes the shot's damage, and the returned object equals the global `shot`.
  EXPECT_EQ(runOnStage(stage,
                       "function f() local s = stage.createShot('debris.png', 10, 20, 90, 300, "
                       "600, 7) return tostring(s == shot) .. ' ' .. s.damage end"),
            "true 7");
  ASSERT_EQ(simWorld().shotList.size(), shotsBefore + 1);
  auto* made = dynamic_cast<Shot*>(simWorld().shotList.last().get());
  ASSERT_TRUE(made);
  // A stage-made shot carries the stage's name and has no owner.
  EXPECT_EQ(made->name, stage.name);
  EXPECT_FALSE(made->owner);
  EXPECT_FLOAT_EQ(made->x, 10);
  EXPECT_FLOAT_EQ(made->movrot, 90);
  // 600 * 1000 / 301 is integer division: 600000 / 301 = 1993.
  EXPECT_EQ(made->lifetimer, 600 * 1000 / 301);
}

TEST_F(StageApi, AMissionScriptCannotReachWhatChangesContentOrPilots) {
  Level& stage = startStage("firstflight", "launch");
  // The ship file lives in the suite's copy, so this test can check that it survives.
  const std::string lamjet = dataDirectories.shipSourceDir + "lamjet.lua";
  ASSERT_TRUE(std::filesystem::exists(lamjet));
  // Each listed function must be nil from a stage script.
  for (const char* name :
       {"deleteChassis", "writeChassisShape", "loadAllChassis", "loadAllComponents", "deletePilot",
        "deleteShipConfig", "deleteShipConfigOf", "saveShipConfig", "createPilot", "setupPilots"}) {
    EXPECT_EQ(runOnStage(stage, std::string("function f() return type(") + name + ") end"), "nil")
        << name;
  }
  // The failing call reports its error on stderr, so stderr is captured to find the function's
  // name there.
  testing::internal::CaptureStderr();
  EXPECT_EQ(runOnStage(stage, "function f() deleteChassis('Lamjet') return 'deleted' end"),
            std::nullopt);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("deleteChassis"), std::string::npos) << errors;
  // The file still existing shows that the failed call deleted nothing.
  EXPECT_TRUE(std::filesystem::exists(lamjet));
}

}  // namespace
