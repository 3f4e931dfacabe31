#pragma once
// A fresh game directory in the temporary folder holding just the content a
// campaign save may name: the mission "orion" with the starmaps "sector1"
// and "sector2", two portraits, a hud icon, a ship picture, a sound and a
// music track (empty files: only their names matter). A current pilot in
// slot 2, the log captured, the manual clock in use (save retries never
// sleep), no current starmap.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "campaign/hud_starnode.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "platform/clock.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"

class CampaignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ =
        std::filesystem::temp_directory_path() /
        ("vantrel_campaign_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory_);
    setDataDirectories(directory_.string());
    for (const std::string* folder : {&dataDirectories.pilotsDir, &dataDirectories.hudGfxDir,
                                      &dataDirectories.shipGfxDir, &dataDirectories.effectGfxDir,
                                      &dataDirectories.sfxDir, &dataDirectories.starmapSourceDir})
      std::filesystem::create_directories(*folder);
    std::filesystem::create_directories(dataDirectories.missionSourceDir + "orion");
    for (const std::string& file :
         {dataDirectories.missionSourceDir + "orion/sector1.lua",
          dataDirectories.missionSourceDir + "orion/sector2.lua",
          dataDirectories.hudGfxDir + "char_pilot.png",
          dataDirectories.hudGfxDir + "char_minat.png", dataDirectories.hudGfxDir + "planet.png",
          dataDirectories.shipGfxDir + "raider.png", dataDirectories.sfxDir + "alarm.wav",
          dataDirectories.sfxDir + "music_dark.ogg"})
      touch(file);
    useManualClock(1000);
    resetImageCache();
    resetPilotState();
    Ref<Profile> pilot = makeRef<Profile>();
    pilot->name = "ACE";
    pilot->slot = 2;
    pilotState.pilots[2] = pilot;
    pilotState.currentPilot = pilot;
    currentStarmap() = nullptr;
    startLogCapture();
  }

  void TearDown() override {
    stopLogCapture();
    currentStarmap() = nullptr;
    resetScriptTables();
    resetScriptEngine();
    resetPilotState();
    resetImageCache();
    useRealClock();
    std::filesystem::remove_all(directory_);
  }

  static void touch(const std::string& path, const std::string& text = "") {
    ASSERT_TRUE(writeFileWhole(path, text)) << path;
  }

  // The log since the last call.
  static std::string takeLog() {
    std::string text = stopLogCapture();
    startLogCapture();
    return text;
  }

  std::filesystem::path directory_;
};
