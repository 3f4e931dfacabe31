#pragma once
// A small game directory made for one test: data directories pointing into a
// scratch folder, scripts written into it by the test, a fresh script engine,
// world, effects list and stage. Removed again at the end of the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/files.h"
#include "base/game_random.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/level.h"

class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("vantrel_world_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
    setDataDirectories(root_.string());
    resetScriptTables();
    resetScriptEngine();
    resetSimWorld();
    resetEffects();
    resetFrameTiming();
    gameRandom().seed(11);
    currentStage() = makeRef<Level>();
    stage().missionName = "testmission";
  }

  void TearDown() override {
    currentStage() = nullptr;
    resetEffects();
    resetSimWorld();
    resetScriptTables();
    resetScriptEngine();
    std::filesystem::remove_all(root_);
  }

  Level& stage() { return *currentStage(); }

  // Writes a file under the game directory (folders made as needed).
  void write(const std::string& relative, const std::string& bytes) {
    std::filesystem::path full = root_ / relative;
    std::filesystem::create_directories(full.parent_path());
    ASSERT_TRUE(writeFileWhole(full.string(), bytes)) << relative;
  }
  void terrainScript(const std::string& fileName, const std::string& source) {
    write("code/terrainSource/" + fileName, source);
  }
  void effectScript(const std::string& name, const std::string& source) {
    write("code/effectSource/" + name + ".lua", source);
  }

 private:
  std::filesystem::path root_;
};
