// The whole input path under a real X server: xdotool moves the pointer,
// presses the mouse button and a key on the game's window, and the events
// must reach the cursor, a button and the key state the way a player's do.
// scripts/test runs every test under xvfb-run; without a display or xdotool
// this test is skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "shell/cursor.h"
#include "shell/frame_timing.h"
#include "support/headless_screen.h"
#include "ui/button.h"

namespace {

// Runs a command and gives its standard output, or nothing when it failed.
std::string runCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 256> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), pipe)) output += chunk.data();
  return pclose(pipe) == 0 ? output : std::string();
}

bool xdotool(const std::string& arguments) {
  // `timeout` bounds the --sync waits, so a broken X set-up fails the test
  // instead of hanging it.
  return std::system(("timeout 10 xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

class RealWindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error = openTestScreen(false);
    ASSERT_TRUE(error.empty()) << error;
    setTheCursor(makeRef<Cursor>());
    window_ = runCommand("timeout 10 xdotool search --sync --onlyvisible --name '^Vantrel$'");
    window_ = window_.substr(0, window_.find('\n'));
    ASSERT_FALSE(window_.empty()) << "xdotool did not find the game's window";
    ASSERT_TRUE(xdotool("windowfocus --sync " + window_));
    frameUntil([] { return appHasFocus(); });
    ASSERT_TRUE(appHasFocus()) << "the window never got the keyboard focus";
  }

  void TearDown() override {
    setTheCursor(nullptr);
    closeGraphicsMode();
    useRealClock();
    resetInput();
  }

  // Runs menu frames until `done` holds, waiting on the X connection (not on
  // a clock) between frames; at most about five seconds of waiting in all.
  void frameUntil(const std::function<bool()>& done, const std::function<void()>& eachFrame = {}) {
    for (int frame = 0; frame < 200; ++frame) {
      SDL_WaitEventTimeout(nullptr, 25);
      pollInput();
      updateFrameTiming();
      theCursor().update(0);
      if (eachFrame) eachFrame();
      if (done()) return;
    }
  }

  std::string window_;
};

TEST_F(RealWindowInput, PointerButtonAndKeysReachTheGame) {
  Ref<Button> button = makeRef<Button>();
  button->x = 100;
  button->y = 100;
  button->wid = 200;
  button->het = 50;
  std::vector<int> states;
  auto buttonFrame = [&] {
    button->update(theCursor().click);
    if (states.empty() || states.back() != button->pressed) states.push_back(button->pressed);
  };

  ASSERT_TRUE(xdotool("mousemove --window " + window_ + " --sync 150 120"));
  frameUntil([] { return theCursor().x == 150 && theCursor().y == 120; }, buttonFrame);
  EXPECT_EQ(theCursor().x, 150);
  EXPECT_EQ(theCursor().y, 120);

  ASSERT_TRUE(xdotool("mousedown --window " + window_ + " 1"));
  frameUntil([&] { return button->pressed == 2; }, buttonFrame);
  EXPECT_EQ(theCursor().down, 1);
  ASSERT_TRUE(xdotool("mouseup --window " + window_ + " 1"));
  frameUntil([] { return theCursor().down == 0; }, buttonFrame);
  buttonFrame();
  // How many frames show the button held (1) depends on when X delivers the release.
  std::erase(states, 1);
  EXPECT_EQ(states, (std::vector<int>{3, 2, 0, 3})) << "under the pointer, clicked, hovering";

  ASSERT_TRUE(xdotool("keydown --window " + window_ + " q"));
  frameUntil([] { return keyDown(81); });
  EXPECT_TRUE(keyDown(81)) << "Q reaches the key state as code 81";
  EXPECT_EQ(keyHit(81), 1);
  ASSERT_TRUE(xdotool("keyup --window " + window_ + " q"));
  frameUntil([] { return !keyDown(81); });
  EXPECT_FALSE(keyDown(81));
}

}  // namespace
