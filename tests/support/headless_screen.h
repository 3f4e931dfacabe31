#pragma once
// A test fixture for screens: a hidden 800 x 600 window on the software
// renderer (real pixels to read back), a manual clock so frame timers never
// sleep, the default key names and bindings, a fresh cursor in mouse aim
// mode, the four fonts (the system's Cantarell, as the game stages it, or
// blank fonts), and the process end turned into an exception.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "platform/system_events.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_loop.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/key_bindings.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

struct ProcessEnded : std::runtime_error {
  explicit ProcessEnded(int exitCode)
      : std::runtime_error("process end " + std::to_string(exitCode)), code(exitCode) {}
  int code;
};

// Fresh input, timing, key names and bindings under a manual clock, then an
// 800 x 600 software-rendered window: hidden, or shown for real-window tests.
// Empty on success, else why the window did not open.
inline std::string openTestScreen(bool hidden) {
  useManualClock(0);
  resetInput();
  resetDisplaySettings();
  resetFrameTiming();
  fillKeyNames();
  resetBindingsToDefaults();
  aimMode() = aimModeMouse;
  setHeadlessDisplay(hidden);
  GraphicsMode wanted;
  wanted.width = 800;
  wanted.height = 600;
  wanted.backend = RenderBackend::Software;
  std::string error;
  if (!openGraphicsMode(wanted, &error)) return error.empty() ? "the window did not open" : error;
  return "";
}

class HeadlessScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    setProcessEndHandler([](int code) { throw ProcessEnded(code); });
    std::string error = openTestScreen(true);
    ASSERT_TRUE(error.empty()) << error;
    loadFonts();
    setTextFont(gameFonts.font24);
    setTheCursor(makeRef<Cursor>());
    pollInput();  // drop whatever the window's opening queued
    resetInput();
  }

  void TearDown() override {
    setModalFrameHooks({});
    detachVirtualJoystick();
    closeGraphicsMode();
    setProcessEndHandler(nullptr);
    setTheCursor(nullptr);
    useRealClock();
    resetInput();
  }

  static void loadFonts() {
    const std::string path = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";
    Ref<ImageFont>* slots[] = {&gameFonts.font124, &gameFonts.font64, &gameFonts.font44,
                               &gameFonts.font24};
    int sizes[] = {124, 64, 44, 24};
    for (int i = 0; i < 4; ++i) {
      if (*slots[i]) continue;
      *slots[i] = ImageFont::load(path, sizes[i]);
      if (!*slots[i]) *slots[i] = ImageFont::blank(sizes[i]);
    }
  }

  // One menu frame of input: events read, the cursor updated.
  void inputFrame(int inGame = 0) {
    pollInput();
    updateFrameTiming();
    theCursor().update(inGame);
  }

  // Posts a mouse click's press or release at (x, y), with the move before it.
  static void mouseAt(int x, int y) { ASSERT_TRUE(postMouseMotionEvent(x, y)); }
  static void mouseButton(int button, bool down, int x, int y) {
    ASSERT_TRUE(postMouseButtonEvent(button, down, x, y));
  }
};
