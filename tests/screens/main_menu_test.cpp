// The main menu driven through the real event queue: the pilot select and
// its name rule, PLAY with a single mission, the saved-game question, the
// title ship, and what leaving writes.
#include <gtest/gtest.h>

#include "menu_test_support.h"
#include "pilot/arcade_score.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "screens/main_menu.h"

namespace {

constexpr int menuX = 460, menuTop = 290;  // 800 x 600
constexpr int rowY(int row) {
  return menuTop + 25 * row + 12;
}
constexpr int rowX = menuX + 60, slotX = menuX + 134;
constexpr int yesX = 280, yesY = 392;  // askYesNo's YES at 800 x 600

using MainMenuTest = MenuScreen;

TEST_F(MainMenuTest, ANewPilotBaseIsRefusedBase2IsMadeAndLeavingWritesTheOptions) {
  ASSERT_EQ(optionLine("resolution_override"), "resolution_override 0");
  std::map<int, std::function<void()>> steps;
  click(steps, 1, slotX, rowY(0));
  steps[6] = typed("Base");
  tap(steps, 14, 13);
  tap(steps, 24, 27);  // the question's NO
  click(steps, 30, slotX, rowY(0));
  steps[36] = typed("base2");
  tap(steps, 46, 13);
  steps[47] = [] { postMouseMotionEvent(rowX, rowY(0)); };
  tap(steps, 80, 27);
  shotFrame_ = 79;
  script(steps);
  runMainMenu();

  EXPECT_TRUE(logged("asking:YOU THINK YOU ARE CLEVER HUMAN"));
  ASSERT_TRUE(pilotState.pilots[0]);
  EXPECT_EQ(pilotState.pilots[0]->name, "BASE2");
  EXPECT_EQ(pilotState.currentPilot, pilotState.pilots[0]);
  EXPECT_TRUE(fileExists(pilotFilePath(0)));
  EXPECT_FALSE(pilotState.pilots[1]) << "nothing else was made";
  EXPECT_EQ(optionLine("resolution_override"), "resolution_override 1");
  EXPECT_EQ(optionLine("resolution"), "resolution 800,600");
  EXPECT_EQ(optionLine("current_pilot"), "current_pilot BASE2");
  EXPECT_EQ(frame_, 81) << "escape in the main menu leaves at once";

  // The main menu as the new pilot sees it, the pointer on PLAY.
  ASSERT_FALSE(shot_.empty());
  keepShot("main_menu");
  EXPECT_GT(pixelsNear(menuX, menuTop, menuX + 150, menuTop + 25, 220, 80, 80), 20)
      << "the red PLAY row";
  EXPECT_GT(pixelsNear(60, 100, 400, 230, 255, 255, 255), 2000) << "the title";
  EXPECT_GT(pixelsNear(menuX - 100, menuTop, menuX - 10, menuTop + 25, 255, 255, 255), 20)
      << "the marker on the row under the pointer";
  EXPECT_GT(pixelsNear(menuX, menuTop - 50, menuX + 268, menuTop - 20, 175, 75, 75), 20)
      << "the pilot's name in the welcome";
}

TEST_F(MainMenuTest, WithOneMissionPlayOpensItsStageSelectAndTheChoiceIsPlayed) {
  pilot("Nova");
  mission("solo", "menu.setPlayable('one', '', 'The first')\nmenu.setUnlockable('two', '', 'x')");
  std::vector<std::string> played;
  menuActions().playStage = [&](const std::string& mission, const std::string& key, int multi,
                                int playthrough, int hardcore) {
    played.push_back(mission + " " + key + " " + std::to_string(multi) +
                     std::to_string(playthrough) + std::to_string(hardcore));
  };
  std::map<int, std::function<void()>> steps;
  click(steps, 1, rowX, rowY(0));
  tap(steps, 12, 32);  // SELECT on the stage select
  tap(steps, 40, 27);
  script(steps);
  runMainMenu();
  EXPECT_TRUE(logged("RUNNING STAGE MENU"));
  EXPECT_TRUE(logged("CHOSE MAP starnode_one"));
  EXPECT_TRUE(logged("STAGE SELECT : starnode_one"));
  EXPECT_EQ(played, (std::vector<std::string>{"solo starnode_one 000"}));
  EXPECT_EQ(lastChosenStage(), "01 - one");
}

TEST_F(MainMenuTest, ASavedCampaignIsLoadedOrDeletedOnlyAfterAskingTwice) {
  struct Case {
    const char* name;
    bool firstYes, secondYes;
    bool loaded, saveKept, listBuilt;
  } cases[] = {
      {"yes loads", true, false, true, true, false},
      {"no, then no keeps the save", false, false, false, true, false},
      {"no, then yes deletes it", false, true, false, false, true},
  };
  pilot("Nova");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writeFileWhole(pilotSavePath(0), "campaign"));
    int loads = 0;
    menuActions().loadSavedGame = [&] { ++loads; };
    std::map<int, std::function<void()>> steps;
    click(steps, 1, rowX, rowY(0));
    if (c.firstYes) {
      click(steps, 10, yesX, yesY);
    } else {
      tap(steps, 12, 27);
      if (c.secondYes)
        click(steps, 20, yesX, yesY);
      else
        tap(steps, 22, 27);
    }
    tap(steps, 40, 27);  // back from the (empty) mission list, or leave
    tap(steps, 50, 27);
    log_.clear();
    script(steps);
    runMainMenu();
    EXPECT_EQ(loads, c.loaded ? 1 : 0);
    EXPECT_EQ(fileExists(pilotSavePath(0)), c.saveKept);
    EXPECT_TRUE(logged("asking:Saved game detected. Load?"));
    EXPECT_EQ(logged("constructing mission List"), c.listBuilt);
  }
}

TEST_F(MainMenuTest, TheTitleShipStartsArcadeAndEmptyActionsLeaveTheMenuWhereItIs) {
  pilot("Nova");
  int arcade = 0;
  menuActions().startArcade = [&] { ++arcade; };
  // The ship rests at (menu x - 220, menu top + 110), bobbing 15 pixels.
  std::map<int, std::function<void()>> steps;
  click(steps, 30, menuX - 220, menuTop + 110);
  click(steps, 40, rowX, rowY(2));  // UNLOCK: nobody fills it here
  tap(steps, 60, 27);
  script(steps);
  runMainMenu();
  EXPECT_EQ(arcade, 1);
  EXPECT_TRUE(logged("menu action runUnlockMenu is not available"));
  EXPECT_EQ(frame_, 61) << "still in the main menu after UNLOCK";
}

// A pilot who has flown the arcade sees the best run under the title ship;
// a run that beats it shows at once on returning to the menu.
TEST_F(MainMenuTest, TheBestArcadeRunShowsUnderTheTitleShip) {
  Ref<Profile> nova = pilot("Nova");
  {
    MainMenu menu;
    EXPECT_EQ(menu.arcadeBestText(), "") << "no run flown yet";
  }
  ASSERT_TRUE(recordArcadeRun(nova->name, 4200, 6));
  menuActions().startArcade = [&] { recordArcadeRun(nova->name, 12345, 9); };
  std::map<int, std::function<void()>> steps;
  click(steps, 30, menuX - 220, menuTop + 110);  // the title ship: a better run
  tap(steps, 60, 27);
  script(steps);
  Pixmap before;
  setModalFrameHooks({modalFrameHooks().top, [&, this] {
                        if (frame_ == 25) before = grabPixmap(0, 0, 800, 600);
                        if (frame_ == 46) shot_ = grabPixmap(0, 0, 800, 600);
                      }});
  runMainMenu();
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(shot_.empty());
  keepShot("main_menu_arcade_best");
  // The caption under the ship, wider after the better run.
  auto captionWidth = [](const Pixmap& picture) {
    int left = 800, right = -1;
    for (int y = menuTop + 110; y < menuTop + 200; ++y)
      for (int x = 0; x < menuX; ++x) {
        Rgba p = picture.pixel(x, y);
        // (150, 150, 170) over black, smoothed: blue above an equal red and green.
        if (p.r > 70 && std::abs(p.r - p.g) <= 2 && p.b - p.r >= 8) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    return right - left;
  };
  EXPECT_GT(captionWidth(before), 100) << "BEST RUN 4200  WAVE 6";
  EXPECT_GT(captionWidth(shot_), captionWidth(before)) << "BEST RUN 12345  WAVE 9";
  MainMenu menu;
  EXPECT_EQ(menu.arcadeBestText(), "BEST RUN 12345  WAVE 9");
}

}  // namespace
