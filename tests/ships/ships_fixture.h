#pragma once
// A small game directory for ship, gun and shot tests: scratch data folders,
// a fresh script engine, world and stage, silent stand-ins for every effect
// the weapons play, a session host for beams, and a frame length the test
// chooses (so timings come out in round numbers).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "base/files.h"
#include "base/game_random.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/level.h"

class ShipsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("vantrel_ships_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
    setDataDirectories(root_.string());
    resetScriptTables();
    resetScriptEngine();
    resetSimWorld();
    resetEffects();
    resetFrameTiming();
    gameRandom().seed(11);
    currentStage() = makeRef<Level>();
    for (const char* effect : {"shotcrackle", "impact", "sparks", "shield", "pointtrail", "trail",
                               "trail_afterburn", "shipexplode"})
      write(std::string("code/effectSource/") + effect + ".lua", "function init() e.num = 0 end\n");
  }

  void TearDown() override {
    currentStage() = nullptr;
    resetEffects();
    resetSimWorld();
    resetScriptTables();
    resetScriptEngine();
    netSessionState().netHost = nullptr;
    setSimTimeRate(1.0);
    std::filesystem::remove_all(root_);
  }

  // Frames of exactly `ms` game milliseconds from now on.
  void frameLength(float ms) {
    frameTiming.timeRate = ms / frameTiming.msPerFrame;
    frameTiming.frameScale = frameTiming.timeRate;
    frameTiming.frameMs = ms;
  }

  // A session host (memory transport) for replicated beams.
  void openHost() {
    netSessionState().netHost =
        makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  }

  void write(const std::string& relative, const std::string& bytes) {
    std::filesystem::path full = root_ / relative;
    std::filesystem::create_directories(full.parent_path());
    ASSERT_TRUE(writeFileWhole(full.string(), bytes)) << relative;
  }
  // A gun script: "init" sets the numbers, "fire" makes one shot along firetheta.
  void gunScript(const std::string& name, const std::string& init, const std::string& extra = "") {
    write("code/gunSource/" + name + ".lua",
          "function init()\n" + init +
              "\nend\n"
              "function fire()\n"
              "  gun.addShot('shot.png', gun.firex, gun.firey, gun.firetheta, 0)\n"
              "end\n" +
              extra);
  }
  void itemScript(const std::string& name, const std::string& source) {
    write("code/itemSource/" + name + ".lua", source);
  }

  std::filesystem::path root_;
};
