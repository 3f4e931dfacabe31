#pragma once
// The hangar and deploy screens on the headless display: a game directory in
// the temporary folder with the game's own components, chassis and stock
// configurations (pictures and sounds linked from the data tree), the
// templates and chassis loaded, the manual clock, and a script of input
// events fed to the running screen one frame at a time through the modal
// frame hook, so that dialogs opened by the screen are answered the same way.

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/game_random.h"
#include "base/log.h"
#include "hud_screen_support.h"
#include "pilot/pilot_roster.h"
#include "platform/system_events.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "screens/menu_particles.h"
#include "session/deploy_memory.h"
#include "shell/options_file.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ui/modal_frame.h"

class HangarScreenTest : public HudBattleScreen {
 protected:
  void SetUp() override {
    HudBattleScreen::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ = std::filesystem::temp_directory_path() /
                 ("vantrel_hangar_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_ / "pilots");
    std::filesystem::create_directories(directory_ / "code");
    std::filesystem::path data(VANTREL_DATA_DIR);
    for (const char* folder : {"componentSource", "shipSource", "configSource", "gunSource"})
      if (std::filesystem::exists(data / "code" / folder))
        std::filesystem::copy(data / "code" / folder, directory_ / "code" / folder,
                              std::filesystem::copy_options::recursive);
    for (const char* folder : {"gfx", "sfx"})
      std::filesystem::create_directory_symlink(data / folder, directory_ / folder);
    setDataDirectories(directory_.string());
    resetOptionValues();
    resetPilotState();
    resetDeployMemory();
    menuParticles().clear();
    gameRandom().seed(7);
    startLogCapture();
    resetScriptTables();
    resetScriptEngine();
    // The chassis scripts reach Chassis only through the script bridge; a
    // direct call keeps its registration linked into this test program.
    Chassis().setTrailRGB(0, 0, 0);
    clearComponentTemplates();
    chassisList().clear();
    loadAllComponents();
    loadAllChassis();
    setModalFrameHooks({[this] { nextStep(); },
                        [this] {
                          if (shotWanted_) {
                            shot = backBuffer();
                            shotWanted_ = false;
                          }
                        }});
  }

  void TearDown() override {
    setModalFrameHooks({});
    stopLogCapture();
    resetPilotState();
    resetDeployMemory();
    menuParticles().clear();
    clearComponentTemplates();
    chassisList().clear();
    resetScriptTables();
    resetScriptEngine();
    HudBattleScreen::TearDown();
    std::filesystem::remove_all(directory_);
  }

  // Queues input for the coming frames, one step per frame.
  void then(std::function<void()> step) { steps_.push_back(std::move(step)); }
  void idle(int frames) {
    for (int i = 0; i < frames; ++i) then([] {});
  }
  // A click at (x, y): the pointer arrives, presses, releases.
  void click(int x, int y) {
    then([=] { postMouseMotionEvent(x, y); });
    then([=] { postMouseButtonEvent(1, true, x, y); });
    then([=] { postMouseButtonEvent(1, false, x, y); });
  }
  void rightClick(int x, int y) {
    then([=] { postMouseMotionEvent(x, y); });
    then([=] { postMouseButtonEvent(2, true, x, y); });
    then([=] { postMouseButtonEvent(2, false, x, y); });
  }
  void key(int code) {
    then([=] { postKeyEvent(code, true); });
    then([=] { postKeyEvent(code, false); });
  }
  // Typed text; a text box takes one character a frame.
  void typeText(const std::string& text) {
    then([=] { postTextEvent(text); });
    idle(static_cast<int>(text.size()) + 2);
  }
  // The log so far (the capture goes on).
  const std::string& log() {
    log_ += stopLogCapture();
    startLogCapture();
    return log_;
  }
  bool stepsLeft() const { return !steps_.empty(); }
  // The back buffer of the next frame, read before it is presented.
  void shootNextFrame() { shotWanted_ = true; }

  Pixmap shot;
  std::filesystem::path directory_;

 private:
  void nextStep() {
    // A screen that never closes fails its test instead of hanging it.
    if (++frames_ > 3000) throw std::runtime_error("the screen never closed");
    if (steps_.empty()) return;
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }
  std::deque<std::function<void()>> steps_;
  bool shotWanted_ = false;
  std::string log_;
  int frames_ = 0;
};
