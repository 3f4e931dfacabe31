#pragma once
// A fresh game directory in the temporary folder (pilots and configuration
// folders made), every pilot slot empty, the option values reset, the log
// captured and the manual clock in use, so save retries never sleep.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "pilot/pilot_roster.h"
#include "platform/clock.h"
#include "shell/data_directories.h"
#include "shell/options_file.h"

class PilotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ = std::filesystem::temp_directory_path() /
                 ("vantrel_pilot_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_ / "pilots");
    std::filesystem::create_directories(directory_ / "code" / "configSource");
    setDataDirectories(directory_.string());
    useManualClock(1000);
    resetOptionValues();
    resetPilotState();
    startLogCapture();
  }
  void TearDown() override {
    closeLogFile();
    log_ += stopLogCapture();
    useRealClock();
    resetPilotState();
    std::filesystem::remove_all(directory_);
  }

  // The log so far (the capture goes on).
  const std::string& log() {
    log_ += stopLogCapture();
    startLogCapture();
    return log_;
  }
  std::string configPath(const std::string& name) const {
    return dataDirectories.configSourceDir + name;
  }
  void touchConfig(const std::string& name, const std::string& text = "") const {
    ASSERT_TRUE(writeFileWhole(configPath(name), text));
  }

  std::filesystem::path directory_;
  std::string log_;
};
