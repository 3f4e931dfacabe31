// The pause menu: resuming by button or Escape, ending (with and without the
// question), suspending, the options entry, and the network kept serviced
// on every frame it is open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "base/log.h"
#include "hud_screen_support.h"
#include "screens/pause_menu.h"
#include "session/battle_menu_hooks.h"
#include "shell/data_directories.h"

namespace {

// On 800 x 600 the buttons are 300 x 60, centred at y 220 (RESUME), 300
// (OPTIONS) and 380 (END MISSION / SAVE & SUSPEND).
class PauseMenu : public HudBattleScreen {
 protected:
  // Clears the hooks first so nothing from another test survives, counts each call the menu makes
  // to service the paused network, then paints a coloured square on the back buffer so the
  // screenshot shows a scene frozen behind the menu.
  void SetUp() override {
    HudBattleScreen::SetUp();
    battleMenuHooks() = {};
    battleMenuHooks().servicePausedNetwork = [this] { ++services; };
    // Something to freeze behind the menu.
    setClearColor(30, 50, 80);
    clearBackBuffer();
    setDrawColor(200, 120, 40);
    drawRect(360, 260, 80, 80);
    setDrawColor(255, 255, 255);
  }
  void TearDown() override {
    battleMenuHooks() = {};
    HudBattleScreen::TearDown();
  }
  // Installs the two modal frame hooks. The first runs before each frame: it advances frame_,
  // fails the test once frame_ passes limit, and runs the step stored under that frame. The second
  // runs after drawing and copies the back buffer when frame_ equals shotAt_.
  void script(std::map<int, std::function<void()>> steps, int limit = 300) {
    steps_ = std::move(steps);
    frame_ = 0;
    setModalFrameHooks({[this, limit] {
                          ++frame_;
                          ASSERT_LE(frame_, limit) << "the menu never closed";
                          // Map keys are unique, so at most one step runs per frame.
                          if (auto step = steps_.find(frame_); step != steps_.end()) step->second();
                        },
                        [this] {
                          // shotAt_ defaults to -1 and frame_ counts from 1, so no shot is taken
                          // unless a test sets it.
                          if (shotAt_ == frame_) shot = backBuffer();
                        }});
  }
  // A click at (x, y) spread over frames from `first`.
  static void clickAt(std::map<int, std::function<void()>>& steps, int first, int x, int y) {
    // The pointer moves at first, the button goes down at first + 1 and comes up at first + 3;
    // with first 10 that is frames 10, 11 and 13. Any step already stored at those frames is
    // replaced.
    steps[first] = [x, y] { postMouseMotionEvent(x, y); };
    steps[first + 1] = [x, y] { postMouseButtonEvent(1, true, x, y); };
    steps[first + 3] = [x, y] { postMouseButtonEvent(1, false, x, y); };
  }

  int services = 0;
  int shotAt_ = -1;
  Pixmap shot;
  int frame_ = 0;
  std::map<int, std::function<void()>> steps_;
};

// The click on RESUME runs over frames 10 to 13. The shot at frame 8 catches the menu before it is
// touched.
TEST_F(PauseMenu, ResumeButtonPutsTheCursorBackAndServicesTheNetworkMeanwhile) {
  std::map<int, std::function<void()>> steps;
  clickAt(steps, 10, 400, 220);
  shotAt_ = 8;
  script(steps);
  // The first two arguments come back as the cursor position. A result of 1 means the game
  // resumes.
  EXPECT_EQ(pauseMenu(123, 234, 0, 1), 1);
  // frame_ includes every frame the menu drew, so equality means one service per frame.
  EXPECT_EQ(services, frame_) << "one network service every frame the menu was open";
  EXPECT_FLOAT_EQ(theCursor().x, 123);
  EXPECT_FLOAT_EQ(theCursor().y, 234);
  ASSERT_FALSE(shot.empty());
  expectShotMatchesReference(shot, "pause_menu_800x600");
}

TEST_F(PauseMenu, EscapeResumes) {
  // Key 27 is Escape. Its release is never posted because the menu closes on the press.
  script({{5, [] { postKeyEvent(27, true); }}});
  EXPECT_EQ(pauseMenu(10, 10, 0, 1), 1);
}

TEST_F(PauseMenu, EndMissionWithoutWarningEndsAtOnce) {
  std::map<int, std::function<void()>> steps;
  clickAt(steps, 5, 400, 380);
  script(steps);
  // With a last argument of 0 the bottom button ends the mission without a question, and the
  // result 0 means end.
  EXPECT_EQ(pauseMenu(10, 10, 0, 0), 0);
}

TEST_F(PauseMenu, EndMissionAsksFirstWhenProgressWouldBeLost) {
  startLogCapture();
  std::map<int, std::function<void()>> steps;
  clickAt(steps, 5, 400, 380);
  // The question's NO is at x 510 and its YES is at x 280, both at y 400.
  clickAt(steps, 20, 510, 400);  // NO
  clickAt(steps, 40, 400, 380);
  clickAt(steps, 55, 280, 400);  // YES
  script(steps);
  EXPECT_EQ(pauseMenu(10, 10, 0, 1), 0);
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("asking:You will lose current progress. Continue?"), std::string::npos);
  // Reaching frame 55, the second YES click, shows that NO returned to the menu instead of ending.
  EXPECT_GE(frame_, 55) << "the first answer, NO, kept the menu open";
  EXPECT_EQ(services, frame_) << "serviced while the question was open too";
}

TEST_F(PauseMenu, SuspendingNeverAsks) {
  startLogCapture();
  std::map<int, std::function<void()>> steps;
  clickAt(steps, 5, 400, 380);
  script(steps);
  // A third argument of 1 turns the bottom button into SAVE & SUSPEND, which ends without logging
  // any question.
  EXPECT_EQ(pauseMenu(10, 10, 1, 1), 0);
  EXPECT_EQ(stopLogCapture().find("asking:"), std::string::npos);
}

// A paused LAN host keeps serving its players while the options are open.
TEST_F(PauseMenu, OptionsRunsTheOptionsScreenWhileTheNetworkIsServed) {
  namespace fs = std::filesystem;
  // The options path is kept and later restored. The options screen saves into a temporary file
  // named with the process id, so it never touches the real options.
  const std::string kept = dataDirectories.optionsPath;
  fs::path options = fs::temp_directory_path() /
                     ("vantrel_pause_options_" + std::to_string(::getpid()) + ".options");
  dataDirectories.optionsPath = options.string();
  std::map<int, std::function<void()>> steps;
  clickAt(steps, 5, 400, 300);
  int inOptions = 0;
  // Frame 20 falls inside the options screen: the count is read there, then Escape leaves the
  // options. The release comes at frame 21, and a second Escape at frame 30 resumes from the pause
  // menu.
  steps[20] = [&] {
    inOptions = services;
    postKeyEvent(27, true);
  };
  steps[21] = [] { postKeyEvent(27, false); };
  steps[30] = [] { postKeyEvent(27, true); };
  script(steps);
  EXPECT_EQ(pauseMenu(10, 10, 0, 1), 1);
  dataDirectories.optionsPath = kept;
  EXPECT_TRUE(fs::exists(options)) << "the options screen ran and saved on leaving";
  fs::remove(options);
  // Frames are counted across the nested options screen. 19 services before frame 20 therefore
  // means that frames 1 to 19 were each serviced, options frames included.
  EXPECT_EQ(inOptions, 19) << "every frame before, the options screen's included";
  EXPECT_EQ(services, frame_);
}

}  // namespace
