#pragma once
// A scratch data directory for the component and chassis tests: a fresh
// script engine and script tables, empty template and chassis lists, and the
// data directory table pointed at a temporary folder removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "platform/clock.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/component.h"

class ShipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("vantrel_ships_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
    setDataDirectories(root_.string());
    resetScriptTables();
    resetScriptEngine();
    clearComponentTemplates();
    chassisList().clear();
    clearContentProblems();
    useManualClock(0);
  }
  void TearDown() override {
    clearComponentTemplates();
    chassisList().clear();
    resetScriptTables();
    resetScriptEngine();
    useRealClock();
    std::filesystem::remove_all(root_);
  }

  // Writes a file under the data directory (folders made as needed).
  std::string file(const std::string& relative, const std::string& bytes) {
    std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(writeFileWhole(path.string(), bytes)) << relative;
    return path.string();
  }
  std::string componentScript(const std::string& fileName, const std::string& body) {
    return file("code/componentSource/" + fileName, "function init()\n" + body + "\nend\n");
  }
  std::string chassisScript(const std::string& fileName, const std::string& body) {
    return file("code/shipSource/" + fileName, "function init()\n" + body + "\nend\n");
  }

  // The plain engine every chassis with green tiles needs.
  void addEngineTemplate() {
    componentScript("engine.lua",
                    "c.name = 'engine' c.class = 'engine' c.desc = 'drive' c.setShape(0)");
  }

  std::filesystem::path root_;
};
