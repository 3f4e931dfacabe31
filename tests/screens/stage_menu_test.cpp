// The stage select: its entries from a mission's maps, locked stages, the
// playthrough and Hardcore Mode entries, and the carousel as a player sees it.
#include <gtest/gtest.h>

#include "menu_test_support.h"
#include "screens/stage_menu.h"

namespace {

using StageMenu = MenuScreen;

std::vector<std::string> labels(const std::vector<StageEntry>& entries) {
  std::vector<std::string> out;
  for (const StageEntry& entry : entries) out.push_back(entry.label);
  return out;
}

TEST_F(StageMenu, EntriesNumberTheRowsHideHiddenMapsAndLockLockedOnes) {
  MissionMenu menu;
  menu.name = "skirmish";
  menu.addMap("starnode_one", "", "The first", 1);
  menu.addMap("battle_two_moons", "moons.png", "Locked", 0);
  menu.addMap("starnode_three", "", "Hidden", 2);
  menu.addMap("battle_four", "", "Fourth", 1);
  std::vector<StageEntry> entries = buildStageEntries(menu);
  EXPECT_EQ(labels(entries), (std::vector<std::string>{"01 - one", "02 - ???", "04 - four"}));
  EXPECT_FALSE(entries[1].takeable);
  EXPECT_EQ(entries[1].key, "battle_two_moons");
  EXPECT_EQ(entries[1].prefix, "battle");
  EXPECT_EQ(entries[1].rest, "two_moons");
  EXPECT_EQ(entries[1].icon, "moons.png");
  EXPECT_EQ(entries[0].icon, "mission_default.png");

  menu.addPlaythrough("all.png", "Everything");
  menu.addHardcorePlaythrough();
  entries = buildStageEntries(menu);
  EXPECT_EQ(labels(entries), (std::vector<std::string>{"SKIRMISH", "01 - one", "02 - ???",
                                                       "04 - four", "Hardcore Mode"}));
  EXPECT_EQ(entries.front().key, "starnode_one");
  EXPECT_EQ(entries.back().key, "starnode_one");

  MissionMenu hidden;
  hidden.name = "secret";
  hidden.setHidden("a", "", "");
  hidden.setHidden("b", "", "");
  EXPECT_TRUE(buildStageEntries(hidden).empty()) << "only hidden maps: nothing to show";
  hidden.addPlaythrough("", "All of it");
  EXPECT_EQ(labels(buildStageEntries(hidden)), (std::vector<std::string>{"SECRET"}));
}

TEST_F(StageMenu, ALockedStageCannotBeTaken) {
  MissionMenu menu;
  menu.name = "m";
  menu.addMap("starnode_open", "", "Open", 1);
  menu.addMap("starnode_shut", "", "Shut", 0);
  StageSelectScreen screen;
  screen.init(buildStageEntries(menu));
  screen.cycleSelection(1);
  ASSERT_EQ(screen.entries[static_cast<std::size_t>(screen.selected)].label, "02 - ???");
  EXPECT_FALSE(screen.choose());
  EXPECT_EQ(screen.launch, -1);
  // Space and the SELECT button's place do nothing either; escape leaves.
  std::map<int, std::function<void()>> steps;
  tap(steps, 8, 32);
  click(steps, 10, 400, 600 - 60);
  tap(steps, 44, 27);
  shotFrame_ = 40;  // the slide to the locked stage is over
  script(steps);
  int result = -1;
  while (result == -1) result = screen.frame();
  EXPECT_EQ(result, -2);
  EXPECT_EQ(screen.launchB->active, 0);
  ASSERT_FALSE(shot_.empty());
  keepShot("stage_locked");
  EXPECT_EQ(pixelsNear(60, 510, 740, 570, 128, 60, 60), 0) << "no SELECT button";
  EXPECT_GT(pixelsNear(250, 90, 550, 260, 32, 32, 32), 100) << "the locked picture's rim";
}

TEST_F(StageMenu, TheHardcoreEntrySetsBothFlagsAndTheCarouselShowsTheStage) {
  MissionMenu menu;
  menu.name = "campaign";
  menu.addMap("starnode_frontier", "", "Frontier. The edge of the charted lanes.", 1);
  menu.addMap("starnode_deep", "", "Deep", 0);
  menu.addPlaythrough("", "The whole campaign, map after map.");
  menu.addHardcorePlaythrough();
  std::map<int, std::function<void()>> steps;
  tap(steps, 2, 9);  // Tab: to "01 - frontier"
  shotFrame_ = 50;
  // Shift+Tab twice: back past the mission's own entry to Hardcore Mode.
  steps[52] = [] { postKeyEvent(160, true); };
  tap(steps, 54, 9);
  tap(steps, 58, 9);
  steps[62] = [] { postKeyEvent(160, false); };
  tap(steps, 90, 32);
  script(steps);
  std::string key = runStageMenu(menu);
  EXPECT_EQ(key, "starnode_frontier");
  EXPECT_EQ(menu.playthrough, 1);
  EXPECT_EQ(menu.hardcore, 1);
  EXPECT_EQ(lastChosenStage(), "Hardcore Mode");

  ASSERT_FALSE(shot_.empty());
  keepShot("stage_select");
  // The SELECT button's face at the foot of the screen (blinkOn 0: 128, 60, 60),
  // and the default stage picture (its amber waypoints) in the middle.
  EXPECT_GT(pixelsNear(60, 510, 740, 570, 128, 60, 60), 1000);
  EXPECT_GT(pixelsNear(250, 90, 550, 260, 255, 138, 1), 20);
}

}  // namespace
