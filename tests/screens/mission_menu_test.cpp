// Missions as the menus list them: what mission scripts declare through
// "menu", which missions each filter keeps, and the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/fatal_error.h"
#include "base/log.h"
#include "platform/clock.h"
#include "screens/mission_menu.h"
#include "screens/stage_menu.h"
#include "script/script_index.h"
#include "shell/data_directories.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh data root under the system temp folder, holding five mission folders with
// scripts and one folder without a script; TearDown deletes it again.
class MissionList : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps runs in separate processes apart, and remove_all
    // clears a tree left by a run that stopped before TearDown.
    root_ = fs::temp_directory_path() / ("vantrel-missions-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    setDataDirectories(root_.string());
    resetScriptTables();
    // alpha declares one map of each kind plus a playthrough; the tests expect the keys
    // starnode_one, battle_two and starnode_three, with the hidden map's unlock state read as "2".
    mission("alpha",
            "function metameta()\n"
            "  menu.setPlayable('one', 'one.png', 'The first')\n"
            "  menu.setBattleUnlockable('two', '', 'The second')\n"
            "  menu.setHidden('three', '', 'Secret')\n"
            "  menu.addPlaythrough('all.png', 'Everything')\n"
            "end\n");
    // Setting menu.multiplayer is what puts beta under the "multiplayer" filter and keeps it out
    // of "SinglePlayer".
    mission("beta",
            "function metameta()\n  menu.multiplayer = 1\n  menu.setBattlePlayable('duel', '', "
            "'LAN')\nend\n");
    // template, ghost (which sets menu.hidden) and nomaps appear under no filter in the tests
    // below, though template and ghost each declare a map.
    mission("template", "function metameta()\n  menu.setPlayable('x', '', '')\nend\n");
    mission("ghost",
            "function metameta()\n  menu.hidden = 1\n  menu.setPlayable('x', '', '')\nend\n");
    mission("nomaps", "function metameta()\nend\n");
    fs::create_directories(root_ / "code/missionSource/noscript");
  }
  void TearDown() override {
    // The unlock query is process-wide; clearing it keeps a lambda set by one test from answering
    // in the next.
    mapUnlockedQuery() = nullptr;
    resetScriptTables();
    fs::remove_all(root_);
  }
  void mission(const std::string& name, const std::string& script) {
    fs::path folder = root_ / "code/missionSource" / name;
    fs::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the script is fully on disk
    // before any mission list is built.
    std::ofstream(folder / (name + ".lua")) << script;
  }
  static std::vector<std::string> names(const std::vector<Ref<MissionMenu>>& missions) {
    std::vector<std::string> out;
    for (const Ref<MissionMenu>& m : missions) out.push_back(m->name);
    return out;
  }
  fs::path root_;
};

TEST_F(MissionList, FiltersKeepTheListedMissionsInFolderOrder) {
  startLogCapture();
  EXPECT_EQ(names(buildMissionList("")), (std::vector<std::string>{"alpha", "beta"}));
  // "SinglePlayer" here and "singleplayer" in the next test both select alpha, so the filter name
  // is matched without regard to case.
  EXPECT_EQ(names(buildMissionList("SinglePlayer")), (std::vector<std::string>{"alpha"}));
  EXPECT_EQ(names(buildMissionList("multiplayer")), (std::vector<std::string>{"beta"}));
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("   found file : noscript"), std::string::npos);
  // No unlock query is set here, so battle map two logs as locked (0).
  EXPECT_NE(log.find("map two is unlocked ? 0"), std::string::npos) << "no pilot: locked";
}

TEST_F(MissionList, WhatAMissionDeclares) {
  // Only map "two" reports unlocked, which gives maps[1][2] == "1"; the hidden map three still
  // reads "2".
  mapUnlockedQuery() = [](const std::string& map) { return map == "two" ? 1 : 0; };
  std::vector<Ref<MissionMenu>> missions = buildMissionList("singleplayer");
  ASSERT_EQ(missions.size(), 1u);
  const MissionMenu& alpha = *missions[0];
  EXPECT_EQ(alpha.mapList(),
            (std::vector<std::string>{"starnode_one", "battle_two", "starnode_three"}));
  // Each map row is {key, description, unlock state, icon}.
  EXPECT_EQ(alpha.maps[0],
            (std::array<std::string, 4>{"starnode_one", "The first", "1", "one.png"}));
  EXPECT_EQ(alpha.maps[1][2], "1") << "unlocked by the pilot";
  EXPECT_EQ(alpha.maps[2][2], "2");
  EXPECT_EQ(alpha.playthroughAvailable, 1);
  EXPECT_EQ(alpha.playthroughDesc, "Everything");
}

TEST_F(MissionList, SixtyFourMapsAtMostAndAMissingFolderIsFatal) {
  MissionMenu menu;
  // Seventy maps are offered, but only the first 64, m0 to m63, are kept.
  for (int i = 0; i < 70; ++i) menu.setPlayable("m" + std::to_string(i), "", "");
  EXPECT_EQ(menu.mapList().size(), 64u);
  EXPECT_EQ(menu.maps[63][0], "starnode_m63");
  // With the code folder gone the mission folder cannot be read: the reader logs its retries and
  // finally throws FatalError.
  fs::remove_all(root_ / "code");
  useManualClock(0);  // the retries pause on the test's clock
  startLogCapture();
  EXPECT_THROW(buildMissionList(""), FatalError);
  useRealClock();
  EXPECT_NE(stopLogCapture().find("FAILED TO READ MISSION DIR (trying again)"), std::string::npos);
}

}  // namespace

// The campaign that comes with the game, as the stage select offers it: the
// whole campaign first, its first leg open, the legs its gates unlock shown
// as "???" until the pilot has reached them, and its hardcore mode last.
TEST(ShippedMissionList, LastLightOffersItsCampaignItsLegsAndHardcore) {
  setDataDirectories(VANTREL_DATA_DIR);
  resetScriptTables();
  mapUnlockedQuery() = [](const std::string& map) { return map == "shoals" ? 1 : 0; };
  startLogCapture();
  std::vector<Ref<MissionMenu>> missions = buildMissionList("singleplayer");
  stopLogCapture();
  // The query is cleared straight after the build, before the ASSERT below can end the test early.
  mapUnlockedQuery() = nullptr;
  auto found = std::find_if(missions.begin(), missions.end(),
                            [](const Ref<MissionMenu>& m) { return m->name == "lastlight"; });
  ASSERT_NE(found, missions.end());
  std::vector<std::string> labels, keys;
  for (const StageEntry& entry : buildStageEntries(**found)) {
    labels.push_back(entry.label);
    keys.push_back(entry.key);
  }
  // The playthrough entry ("LASTLIGHT") and Hardcore Mode both carry the first map's key,
  // starnode_cinders, while the locked eden entry keeps its own key.
  EXPECT_EQ(labels, (std::vector<std::string>{"LASTLIGHT", "01 - cinders", "02 - shoals",
                                              "03 - ???", "Hardcore Mode"}));
  EXPECT_EQ(keys,
            (std::vector<std::string>{"starnode_cinders", "starnode_cinders", "starnode_shoals",
                                      "starnode_eden", "starnode_cinders"}));
  EXPECT_EQ((*found)->playthroughIcon, "mission_lastlight.png");
  resetScriptTables();
}
