// The shipped missions' stages: each one loads and runs headless without a
// script error or a missing file, and a scripted pilot wins the first stages
// of First Flight the way a player would: by flying to the beacons and
// shooting what shoots back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "mission_fixture.h"
#include "session/autopilot.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/content_check_coverage.h"
#include "stage/level.h"

namespace {

using MissionStages = MissionFixture;

struct StageCase {
  const char* mission;
  const char* stage;
};

// Lines that mean content is broken: a script error, a missing file or name.
void expectCleanRun(const std::string& errors, const std::string& log, const StageCase& c) {
  const std::string where = std::string(c.mission) + "/" + c.stage;
  EXPECT_EQ(errors.find("ERROR"), std::string::npos) << where << "\n" << errors;
  EXPECT_EQ(errors.find("Error loading script"), std::string::npos) << where << "\n" << errors;
  for (const char* bad : {"does not exist", "cannot build a ship", "failed to load", "skipping",
                          "input conduit not set", "no ship factory", "refused", "null sound"})
    EXPECT_EQ(log.find(bad), std::string::npos) << where << ": \"" << bad << "\"\n" << log;
}

TEST_F(MissionStages, EveryStageLoadsAndRunsWithoutAScriptError) {
  const StageCase stages[] = {
      {"firstflight", "launch"},    {"firstflight", "gunnery"},   {"firstflight", "firstblood"},
      {"firstflight", "abilities"}, {"firstflight", "salvage"},   {"firstflight", "beacons"},
      {"firstflight", "waves"},     {"firstflight", "rockfield"}, {"firstflight", "gravity"},
      {"firstflight", "wingmen"},   {"firstflight", "holdout"},   {"redline", "breach"},
      {"redline", "crossfire"},     {"redline", "swarm"},         {"redline", "rockrun"},
      {"redline", "undertow"},      {"redline", "convoy"},        {"redline", "fogbank"},
      {"redline", "siege"},         {"redline", "longnight"},     {"redline", "warden"},
      {"arcade", "endless"},        {"wingfight", "waves"},       {"wingfight", "holdout"},
      {"deepfield", "driftline"},   {"deepfield", "relay"},       {"deepfield", "reef"},
      {"deepfield", "minefield"},   {"deepfield", "hive"},        {"deepfield", "rescue"},
      {"deepfield", "escort"},      {"deepfield", "ambush"},      {"deepfield", "station"},
      {"deepfield", "flagship"},
  };
  for (const StageCase& c : stages) {
    TearDown();
    SetUp();
    testing::internal::CaptureStderr();
    startLogCapture();
    Level& stage = startStage(c.mission, c.stage);
    ASSERT_TRUE(stage.stageScript) << c.stage;
    hold(false, false, 0, 0);
    for (int frame = 0; frame < 300; ++frame) step();
    std::string log = stopLogCapture();
    std::string errors = testing::internal::GetCapturedStderr();
    expectCleanRun(errors, log, c);
    EXPECT_GT(stage.width, 0) << c.stage << ": the map sized the arena";
    EXPECT_EQ(stage.finished, 0) << c.stage << ": nothing was won by standing still";
  }
}

// Spawners warp their ships in: the carrier opens after its charge and the
// pirates of the first wave are out flying. The Warden is the stage's boss.
TEST_F(MissionStages, WarpedInShipsArriveAndTheWardenIsABoss) {
  Level& waves = startStage("firstflight", "waves");
  for (int frame = 0; frame < 300; ++frame) step();
  int raiders = 0, carriers = 0;
  simWorld().shipList.forEach([&](Entity& e) {
    Ship* ship = asShip(e);
    raiders += ship && ship->name == "Raider" && !ship->dead;
    carriers += ship && ship->name == "Warp";
  });
  EXPECT_EQ(waves.vars->get("wave"), 1);
  EXPECT_EQ(raiders, 3) << "the first wave's three raiders are out";
  EXPECT_EQ(carriers, 0) << "every carrier opened";

  TearDown();
  SetUp();
  Level& warden = startStage("redline", "warden");
  step();
  ASSERT_EQ(warden.bossList.size(), 1u);
  EXPECT_GT(warden.bossHP, 200) << "the Warden is hardened";
}

TEST_F(MissionStages, AScriptedPilotWinsTheFirstStages) {
  // The first five: flying, guns, a fight, abilities and items (the later
  // stages want a pilot who dodges).
  for (const char* name : {"launch", "gunnery", "firstblood", "abilities", "salvage"}) {
    TearDown();
    SetUp();
    testing::internal::CaptureStderr();
    startLogCapture();
    Level& stage = startStage("firstflight", name);
    int frames = 0;
    const int limit = 45 * 180;  // three minutes of game time
    for (; frames < limit && stage.finished == 0; ++frames) {
      if (player->dead) {
        ADD_FAILURE() << name << ": the pilot was shot down after " << frames << " frames";
        break;
      }
      Steering steer = autopilotSteering(stage, *player);
      hold(steer.thrust, steer.fire, static_cast<float>(steer.aimX),
           static_cast<float>(steer.aimY));
      step();
    }
    std::string log = stopLogCapture();
    std::string errors = testing::internal::GetCapturedStderr();
    expectCleanRun(errors, log, {"firstflight", name});
    EXPECT_EQ(stage.finished, 1) << name << ": not won in " << frames << " frames";
    std::cout << name << " won in " << frames << " frames\n";
    EXPECT_EQ(stage.countTrackedShips(), 0) << name;
  }
}

// The Deepfield and the arcade flown by the autopilot until each ends: won,
// or the pilot's ship lost (the arcade ends no other way). Every stage must
// come to a result in five minutes of game time without a script error.
TEST_F(MissionStages, TheAutopilotFliesEachNewStageToAResult) {
  const StageCase stages[] = {
      {"deepfield", "driftline"}, {"deepfield", "relay"},  {"deepfield", "reef"},
      {"deepfield", "minefield"}, {"deepfield", "hive"},   {"deepfield", "rescue"},
      {"deepfield", "escort"},    {"deepfield", "ambush"}, {"deepfield", "station"},
      {"deepfield", "flagship"},  {"arcade", "endless"},
  };
  for (const StageCase& c : stages) {
    TearDown();
    SetUp();
    testing::internal::CaptureStderr();
    startLogCapture();
    Level& stage = startStage(c.mission, c.stage);
    int frames = 0;
    const int limit = 45 * 300;
    for (; frames < limit && stage.finished == 0 && !player->dead; ++frames) {
      Steering steer = autopilotSteering(stage, *player);
      hold(steer.thrust, steer.fire, static_cast<float>(steer.aimX),
           static_cast<float>(steer.aimY));
      step();
    }
    std::string log = stopLogCapture();
    std::string errors = testing::internal::GetCapturedStderr();
    expectCleanRun(errors, log, c);
    EXPECT_EQ(log.find("COULD NOT FIND BEHAVIOR"), std::string::npos) << c.stage;
    EXPECT_TRUE(stage.finished == 1 || player->dead)
        << c.stage << ": no result in " << frames << " frames, " << stage.countTrackedShips()
        << " tracked ships left, the pilot at " << player->x << ", " << player->y;
    std::cout << c.mission << "/" << c.stage << ": " << (stage.finished == 1 ? "won" : "lost")
              << " after " << frames << " frames, wave " << stage.vars->get("wave") << "\n";
  }
}

// Every behaviour of the catalogue can be met in a shipped stage, but for
// the bosses (theirs come with the boss fights).
TEST_F(MissionStages, EveryBehaviourButTheBossesIsInAShippedStage) {
  const std::set<std::string> bosses = {
      "mob_bulwark",
      "boss_bulwark",
      "boss_wraith",
      "boss_reef",
      "boss_reef_oyster",
      "boss_dodongo",
      "boss_dodongo_bubblenode",
      "boss_axel",
      "boss_aspoke",
      "boss_archangel",
      "boss_angelspoke",
      "boss_angelturret",
      "boss_angelshield",
      "boss_angelpod",
      "cuttlefish",
      "cuttlefish_small",
  };
  for (const std::string& name : behaviorsNoStageReaches())
    EXPECT_TRUE(bosses.count(name)) << "behaviour \"" << name << "\" is in no shipped stage";
}

}  // namespace

namespace {

// The committed maps are exactly what tools/make_maps writes.
TEST(MissionMaps, TheMapGeneratorRebuildsTheCommittedMapsByteForByte) {
  namespace fs = std::filesystem;
  fs::path out = fs::temp_directory_path() / ("vantrel_maps_" + std::to_string(::getpid()));
  fs::remove_all(out);
  std::string command = std::string(VANTREL_TOOLS_DIR "/make_maps ") + out.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int maps = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out / "code/missionSource")) {
    if (!entry.is_regular_file()) continue;
    std::string relative = fs::relative(entry.path(), out).string();
    std::optional<std::string> fresh = readFileBytes(entry.path().string());
    std::optional<std::string> committed = readFileBytes(VANTREL_DATA_DIR "/" + relative);
    ASSERT_TRUE(committed) << relative << " is made by make_maps but not committed";
    EXPECT_TRUE(fresh == committed) << relative << " differs from what make_maps writes now";
    ++maps;
  }
  EXPECT_GE(maps, 32);
  fs::remove_all(out);
}

}  // namespace
