// The real program chooses its audio output at start-up, headless: OpenAL
// Soft's "No Output" device when ALSOFT_DRIVERS=null, and the silent "null"
// output (with one log line) when OpenAL finds no device at all.
#include <sys/wait.h>

#include <cstdio>

#include "shell_fixture.h"

namespace {

using AudioStartup = ShellTest;

// Runs the game headless for a few frames with ALSOFT_DRIVERS set and returns its log.
std::string headlessLog(const std::string& directory, const std::string& openAlDrivers) {
  std::string command = "SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=" + openAlDrivers + " " +
                        VANTREL_GAME_BINARY + " --data " + directory +
                        " --headless --frames 5 --fast > /dev/null 2>&1";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::optional<std::string> log = readFileBytes(directory + "/log.txt");
  return log.value_or("");
}

TEST_F(AudioStartup, ListsTheOutputsAndOpensOpenAlOnItsNullDevice) {
  std::string log = headlessLog(directory_.string(), "null");
  EXPECT_NE(log.find("Available audio drivers:"), std::string::npos) << log;
  EXPECT_NE(log.find("    OpenAL"), std::string::npos) << log;
  EXPECT_NE(log.find("    null"), std::string::npos) << log;
  EXPECT_NE(log.find("setting audio driver: 'OpenAL'"), std::string::npos) << log;
  EXPECT_EQ(log.find("could not open audio output"), std::string::npos) << log;
}

TEST_F(AudioStartup, WithoutAnyDeviceTheGameRunsSilentOnNull) {
  std::string log = headlessLog(directory_.string(), "no-such-backend");
  EXPECT_NE(log.find("setting audio driver: 'OpenAL'"), std::string::npos) << log;
  EXPECT_NE(log.find("could not open audio output 'OpenAL' (no OpenAL device): running silent on "
                     "'null'"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("--------- ending with grace ----------"), std::string::npos) << log;
}

}  // namespace
