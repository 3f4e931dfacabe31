#pragma once
// A fixture for the front-end menus: the headless 800 x 600 screen, a fresh
// game directory (options, pilots, missions) with the game's own pictures,
// empty menu actions, and frames scripted by number: before frame n (from 1,
// counted across nested dialogs) the steps stored under n run.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>

#include "base/files.h"
#include "base/log.h"
#include "pilot/pilot_roster.h"
#include "platform/pixmap.h"
#include "platform/system_events.h"
#include "screens/menu_actions.h"
#include "screens/mission_menu.h"
#include "screens/stage_menu.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "shell/options_file.h"
#include "support/headless_screen.h"

class MenuScreen : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("vantrel_menu_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "pilots");
    fs::create_directories(root_ / "code" / "missionSource");
    fs::create_directories(root_ / "code" / "configSource");
    setDataDirectories(root_.string());
    // The game's own pictures; everything the player writes stays in the test's folder.
    std::string data = VANTREL_DATA_DIR;
    dataDirectories.hudGfxDir = data + "/gfx/hudGraphics/";
    dataDirectories.shipGfxDir = data + "/gfx/shipGraphics/";
    dataDirectories.effectGfxDir = data + "/gfx/effectGraphics/";
    resetImageCache();
    resetOptionValues();
    resetPilotState();
    resetScriptTables();
    menuActions() = MenuActions{};
    lastChosenStage().clear();
    ASSERT_TRUE(createDefaultOptions());
    frameTiming.blinkOn = 0;
    startLogCapture();
  }
  void TearDown() override {
    log_ += stopLogCapture();
    if (HasFailure())
      std::cout << "---- the log ----\n"
                << log_.substr(log_.size() > 6000 ? log_.size() - 6000 : 0);
    menuActions() = MenuActions{};
    mapUnlockedQuery() = nullptr;
    resetPilotState();
    resetScriptTables();
    resetImageCache();
    std::filesystem::remove_all(root_);
    HeadlessScreen::TearDown();
  }

  void mission(const std::string& name, const std::string& metameta) {
    std::filesystem::path folder = root_ / "code" / "missionSource" / name;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (name + ".lua")) << "function metameta()\n" << metameta << "\nend\n";
  }

  // A pilot in slot 0, made current.
  Ref<Profile> pilot(const std::string& name) {
    Ref<Profile> made = createPilot(name, 0, 0);
    pilotState.pilots[0] = made;
    setCurrentPilot(made);
    return made;
  }

  // Steps by frame number; the frame after `limit` fails the test.
  void script(std::map<int, std::function<void()>> steps, int limit = 400) {
    // Keys and buttons a previous script left held (its last steps never ran) go up.
    pollInput();
    resetInput();
    steps_ = std::move(steps);
    frame_ = 0;
    setModalFrameHooks({[this, limit] {
                          ++frame_;
                          // Unwinds the menu's loops: gtest reports the test as failed.
                          if (frame_ > limit) throw std::runtime_error("the menu never closed");
                          auto [first, last] = steps_.equal_range(frame_);
                          for (auto step = first; step != last; ++step) step->second();
                        },
                        [this] {
                          if (frame_ == shotFrame_) shot_ = grabPixmap(0, 0, 800, 600);
                        }});
  }
  // A click: the pointer arrives at frame n, goes down at n + 1, up at n + 3.
  static void click(std::map<int, std::function<void()>>& steps, int n, int x, int y) {
    steps[n] = [x, y] { postMouseMotionEvent(x, y); };
    steps[n + 1] = [x, y] { postMouseButtonEvent(1, true, x, y); };
    steps[n + 3] = [x, y] { postMouseButtonEvent(1, false, x, y); };
  }
  // A key goes down at frame n and up at n + 2 (held keys count for actionDown).
  static void tap(std::map<int, std::function<void()>>& steps, int n, int code) {
    steps[n] = [code] { postKeyEvent(code, true); };
    steps[n + 2] = [code] { postKeyEvent(code, false); };
  }
  static std::function<void()> typed(const std::string& text) {
    return [text] { postTextEvent(text); };
  }

  const std::string& log() {
    log_ += stopLogCapture();
    startLogCapture();
    return log_;
  }
  bool logged(const std::string& line) { return log().find(line) != std::string::npos; }
  std::string optionLine(const std::string& key) {
    for (const std::string& line :
         readTextLines(dataDirectories.optionsPath).value_or(std::vector<std::string>{}))
      if (line.rfind(key + " ", 0) == 0) return line;
    return "";
  }
  void keepShot(const std::string& name) {
    if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
      savePng(shot_, std::string(keep) + "/" + name + ".png");
  }
  // Pixels of the shot in a rectangle close to a colour (tolerance 2).
  int pixelsNear(int x0, int y0, int x1, int y1, int r, int g, int b) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Rgba p = shot_.pixel(x, y);
        count += std::abs(p.r - r) <= 2 && std::abs(p.g - g) <= 2 && std::abs(p.b - b) <= 2;
      }
    return count;
  }

  std::filesystem::path root_;
  std::string log_;
  std::map<int, std::function<void()>> steps_;
  int frame_ = 0, shotFrame_ = -1;
  Pixmap shot_;
};
