// The whole game the way a newcomer meets it, as one headless run of the game
// in a copy of the shipped content: the logos, a new pilot, PLAY, the First
// Flight course, its first three stages flown and won, back to the menu, and
// the clean end. Nothing on the way may be missing, fail in a script or stand
// in for something that is not there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"

namespace {

namespace fs = std::filesystem;

std::string runGame(const fs::path& directory, const std::string& arguments, int* status) {
  std::string command = "cd " + directory.string() + " && SDL_VIDEODRIVER=dummy " +
                        VANTREL_GAME_BINARY + " --data " + directory.string() + " " + arguments +
                        " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  *status = ::pclose(pipe);
  return output;
}

TEST(Playthrough, ANewPilotWinsTheFirstThreeStagesOfFirstFlightAndQuits) {
  fs::path directory =
      fs::temp_directory_path() / ("vantrel_playthrough_" + std::to_string(::getpid()));
  fs::remove_all(directory);
  fs::copy(VANTREL_DATA_DIR, directory, fs::copy_options::recursive);
  fs::copy_file("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf",
                directory / "gfx" / "hudGraphics" / "Furore.otf");
  fs::copy_file(fs::path(VANTREL_FIXTURES_DIR) / "playthrough.input", directory / "input.txt");

  int status = 0;
  std::string output = runGame(
      directory, "--headless --fast --seed 7 --frames 40000 --input input.txt --controls autopilot",
      &status);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  std::vector<std::string> log =
      readTextLines((directory / "log.txt").string()).value_or(std::vector<std::string>{});
  ASSERT_FALSE(log.empty()) << output;

  // The story of the run, in order.
  std::size_t at = 0;
  auto next = [&](const std::string& wanted) {
    for (; at < log.size(); ++at)
      if (log[at].find(wanted) != std::string::npos) return true;
    return false;
  };
  const char* story[] = {"intro skipped",
                         "attempting to save pilot file (try 0)",
                         "NEW GAME : firstflight | map battle_launch playthrough? 1",
                         "set playedship to Lamjet",
                         "stage result: cleared",
                         "set playedship to Lamjet",
                         "stage result: cleared",
                         "set playedship to Lamjet",
                         "stage result: cleared",
                         "---- END GAME ----",
                         "--------- ending with grace ----------"};
  for (const char* step : story) EXPECT_TRUE(next(step)) << "never logged: " << step;

  // Script errors go to the console; missing files, stand-ins and unknown
  // names to the log.
  EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
  EXPECT_EQ(output.find("Error loading script"), std::string::npos) << output;
  for (const std::string& line : log)
    for (const char* bad :
         {"Could not load image", "does not exist", "null sound", "null script",
          "COULD NOT FIND BEHAVIOR", "could not load", "could not find attach target",
          "is not available", "cannot build a ship"})
      EXPECT_EQ(line.find(bad), std::string::npos) << line;

  fs::remove_all(directory);
}

}  // namespace
