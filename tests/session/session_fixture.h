#pragma once
// A session test: a fresh game directory in the temporary folder holding the
// game's own content (components, chassis, guns, AI, effects, images) and
// the test missions, a pilot "ACE", the session's hooks filled as the game
// fills them (the frame's end left out: tests step frames themselves), a
// hidden software-rendered window for the HUD, and the process end turned
// into an exception.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../support/headless_screen.h"
#include "app/session_wiring.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "pilot/pilot_roster.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "session/lan_state.h"
#include "session/session_automation.h"
#include "session/session_hooks.h"
#include "session/session_lifecycle.h"
#include "shell/data_directories.h"
#include "shell/options_file.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "sim/control.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"
#include "stage/level.h"

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    setProcessEndHandler([](int code) { throw ProcessEnded(code); });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("vantrel_session_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "code");
    fs::create_directories(root_ / "pilots");
    fs::path data = VANTREL_DATA_DIR;
    for (const char* folder : {"gfx", "sfx"})
      fs::create_directory_symlink(data / folder, root_ / folder);
    for (const auto& entry : fs::directory_iterator(data / "code")) {
      std::string name = entry.path().filename().string();
      if (name == "missionSource") continue;  // the tests' own missions stand in
      if (name == "configSource")
        fs::copy(entry.path(), root_ / "code" / name, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), root_ / "code" / name);
    }
    fs::create_directory_symlink(fs::path(VANTREL_FIXTURES_DIR) / "missionSource",
                                 root_ / "code" / "missionSource");
    setDataDirectories(root_.string());
    std::string error = openTestScreen(true);
    ASSERT_TRUE(error.empty()) << error;
    loadGameFonts();
    resetOptionValues();
    resetPilotState();
    resetLanState();
    resetNetSessionState();
    resetSessionAutomation();
    resetEffects();
    resetSimWorld();
    initFactionTable(0);
    startLogCapture();
    resetScriptTables();
    resetScriptEngine();
    // Links the chassis's script registration into this test program.
    makeRef<Chassis>()->add_dropship("");
    clearComponentTemplates();
    chassisList().clear();
    loadAllComponents();
    loadAllChassis();
    setTheCursor(makeRef<Cursor>());
    theCursor().init();
    Ref<Profile> ace = createPilot("ACE", 0, 0);
    ASSERT_TRUE(ace);
    pilotState.pilots[0] = ace;
    setCurrentPilot(ace);
    installSessionWiring();
    sessionHooks().endFrame = [this] { ++framesEnded_; };
    sessionHooks().startFrame = nullptr;
  }

  void TearDown() override {
    log_ += stopLogCapture();
    cleanupSession();
    currentSession() = nullptr;
    localInput() = nullptr;
    resetLanState();
    resetNetSessionState();
    resetEffects();
    resetSimWorld();
    sessionHooks() = SessionHooks();
    resetPilotState();
    clearComponentTemplates();
    chassisList().clear();
    closeGraphicsMode();
    setProcessEndHandler(nullptr);
    std::filesystem::remove_all(root_);
  }

  // The log so far (the capture goes on).
  const std::string& log() {
    log_ += stopLogCapture();
    startLogCapture();
    return log_;
  }
  int count(const std::string& text) {
    const std::string& all = log();
    int found = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
      ++found;
    return found;
  }

  std::filesystem::path root_;
  std::string log_;
  int framesEnded_ = 0;
};
