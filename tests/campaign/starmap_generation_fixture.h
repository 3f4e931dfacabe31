#pragma once
// A starmap generation test: a fresh game directory in the temporary folder
// holding a copy of tests/fixtures/starmap_generation/code (the mission
// "galaxy" with its starmap scripts, rooms in all three room folders,
// actors, survivors, a banter script and two terrain scripts), the session
// hook that makes generators filled as the game fills it, a session for the
// mission "galaxy", the game's generator seeded, the manual clock (file
// retries never sleep), the log captured and no current starmap.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "campaign/actor.h"
#include "campaign/banter.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starnode_generator.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "shell/data_directories.h"

class StarmapGenerationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Banter's script registration lives in banter.cpp, which nothing else
    // here calls into: this reference links it into the test program.
    volatile auto banterRegistrationLinked = &Banter::addLine;
    (void)banterRegistrationLinked;
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("vantrel_starmapgen_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(VANTREL_FIXTURES_DIR) / "starmap_generation" / "code", root_ / "code",
             fs::copy_options::recursive);
    setDataDirectories(root_.string());
    sessionHooks().newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                             int het) -> Ref<Object> {
      return makeStarnodeGenerator(session.name, starmap, wid, het);
    };
    session_ = makeRef<GameMode>();
    session_->name = "galaxy";
    gameRandom().seed(29);
    useManualClock(1000);
    currentStarmap() = nullptr;
    lastStarnodeGenerator() = nullptr;
    startLogCapture();
  }

  void TearDown() override {
    stopLogCapture();
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    lastStarnodeGenerator() = nullptr;
    session_ = nullptr;
    sessionHooks().newStarnodeGenerator = nullptr;
    resetScriptTables();
    resetScriptEngine();
    useRealClock();
    std::filesystem::remove_all(root_);
  }

  // The log since the last call.
  static std::string takeLog() {
    std::string text = stopLogCapture();
    startLogCapture();
    return text;
  }

  // A generator for the mission "galaxy", as its starmap script would make it.
  static Ref<StarnodeGenerator> generator(int wid, int het) {
    return makeStarnodeGenerator("galaxy", "sector1", wid, het);
  }

  // The starmap's text form: every node's, one per line, in map order.
  static std::string starmapText(HUD_starnode& screen) {
    std::string text;
    screen.nodeList.forEach([&](Node& node) { text += node.toString() + "\n"; });
    return text;
  }

  // The display names of a node's actors, in order.
  static std::vector<std::string> actorNames(Node& node) {
    std::vector<std::string> names;
    node.setpieceList.forEach([&](Actor& actor) { names.push_back(actor.displayName); });
    node.actorList.forEach([&](Actor& actor) { names.push_back(actor.displayName); });
    return names;
  }

  std::filesystem::path root_;
  Ref<GameMode> session_;
};
