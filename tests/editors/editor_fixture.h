#pragma once
// A test fixture for the content editors: the menu fixture's headless screen
// and game folder, with a writable copy of the game's own content (chassis,
// components, configurations, AI, terrain) and of the "template" mission, the
// components and chassis loaded, and a pilot "ACE" for playing made maps.

#include <filesystem>
#include <string>

#include "../screens/menu_test_support.h"
#include "base/files.h"
#include "script/lua_bridge.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/component.h"

class EditorTest : public MenuScreen {
 protected:
  void SetUp() override {
    MenuScreen::SetUp();
    namespace fs = std::filesystem;
    fs::path data = VANTREL_DATA_DIR;
    fs::create_directory_symlink(data / "sfx", root_ / "sfx");
    for (const auto& entry : fs::directory_iterator(data / "code")) {
      std::string name = entry.path().filename().string();
      if (name == "missionSource") continue;
      fs::copy(entry.path(), root_ / "code" / name,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::copy(data / "code" / "missionSource" / "template",
             root_ / "code" / "missionSource" / "template", fs::copy_options::recursive);
    resetScriptEngine();
    // Links the chassis's script registration into this test program.
    makeRef<Chassis>()->add_dropship("");
    clearComponentTemplates();
    chassisList().clear();
    loadAllComponents();
    loadAllChassis();
  }
  void TearDown() override {
    clearComponentTemplates();
    chassisList().clear();
    MenuScreen::TearDown();
  }

  std::string missionDir() const { return dataDirectories.missionSourceDir; }
  std::string read(const std::string& path) const { return readFileBytes(path).value_or("<none>"); }
  void write(const std::string& path, const std::string& text) const {
    ASSERT_TRUE(writeFileWhole(path, text));
  }
};
