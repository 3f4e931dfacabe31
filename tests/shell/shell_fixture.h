/*
 * SetUp points the data directories at a fresh folder, switches to the manual clock at 1000 ms,
 * resets every settings group and the input, clears the joystick offset source and starts log
 * capture. TearDown closes the log file, stops capture, restores the real clock and deletes the
 * folder.
 */
#pragma once
// A fresh game directory in the temporary folder with every process-wide
// value reset, the log captured, and the manual clock in use.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/key_bindings.h"
#include "shell/options_file.h"
#include "shell/volume_settings.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder name joins the test name and process id, so separate tests and parallel test
    // processes never share a directory.
    directory_ = std::filesystem::temp_directory_path() /
                 ("vantrel_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    // Removing first clears anything left by an earlier run that did not reach TearDown.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    setDataDirectories(directory_.string());
    useManualClock(1000);
    resetDisplaySettings();
    resetVolumeSettings();
    resetOptionValues();
    resetFrameTiming();
    resetBindingsToDefaults();
    resetInput();
    // A lambda set by one test would otherwise outlive it and feed later binding saves.
    cursorJoyOffsetSource = nullptr;
    startLogCapture();
  }
  void TearDown() override {
    closeLogFile();
    stopLogCapture();
    useRealClock();
    std::filesystem::remove_all(directory_);
  }

  std::string path(const std::string& name) const { return (directory_ / name).string(); }
  void writeOptions(const std::string& text) const {
    ASSERT_TRUE(writeFileWhole(dataDirectories.optionsPath, text));
  }
  std::vector<std::string> optionLines() const {
    // A missing or unreadable file yields an empty vector.
    return readTextLines(dataDirectories.optionsPath).value_or(std::vector<std::string>{});
  }

  std::filesystem::path directory_;
};
