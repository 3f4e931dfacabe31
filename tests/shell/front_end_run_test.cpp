// The whole game headless with scripted input, in a copy of the game's
// content: the logos, the intro skipped, a new pilot made in the pilot
// select, the main menu, the options screen and back, and the clean end.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "shell_fixture.h"

namespace {

using FrontEndRun = ShellTest;

TEST_F(FrontEndRun, LogosIntroNewPilotMainMenuOptionsAndBack) {
  namespace fs = std::filesystem;
  // The game runs on a copy of its content, so the pilot, options and screenshot it writes stay in
  // the test's directory.
  fs::copy(VANTREL_DATA_DIR, directory_, fs::copy_options::recursive);
  // An installed font is copied under the file name that the HUD loads; the test needs that font
  // on the machine.
  fs::copy_file("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf",
                directory_ / "gfx" / "hudGraphics" / "Furore.otf");
  // At 1024 x 768 the menu's column starts at x 628, its first row at y 374.
  std::ofstream(path("input.txt")) << "# skip the intro once the logos are over\n"
                                      "300 key 32 down\n301 key 32 up\n"
                                      "340 move 760 386\n341 press 760 386\n343 release 760 386\n"
                                      "350 type NOVA\n355 key 13 down\n356 key 13 up\n"
                                      "# OPTION, then back with escape, then leave\n"
                                      "390 move 700 486\n391 press 700 486\n393 release 700 486\n"
                                      "420 key 44 down\n421 key 44 up\n"
                                      "430 key 27 down\n431 key 27 up\n"
                                      "470 key 27 down\n471 key 27 up\n";
  // --seed 3 and --fast keep runs repeatable and --frames 900 bounds the run. 2>&1 brings the
  // error stream into the output shown on failure.
  std::string command = std::string("SDL_VIDEODRIVER=dummy ") + VANTREL_GAME_BINARY + " --data " +
                        directory_.string() +
                        " --headless --fast --seed 3 --frames 900 --input input.txt 2>&1";
  // Changing into the directory first makes input.txt and the files the game writes resolve there.
  std::FILE* pipe = ::popen(("cd " + directory_.string() + " && " + command).c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  int status = ::pclose(pipe);
  // WIFEXITED fails the test when the game died of a signal instead of exiting.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;

  std::vector<std::string> log =
      readTextLines(path("log.txt")).value_or(std::vector<std::string>{});
  ASSERT_FALSE(log.empty()) << output;
  // at gives the index of the first log line containing the text, or -1. A missing line therefore
  // also fails the ordering checks below.
  auto at = [&](const std::string& wanted) {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].find(wanted) != std::string::npos) return static_cast<long>(i);
    return -1L;
  };
  long intro = at("intro skipped"), pilot = at("attempting to save pilot file (try 0)"),
       options = at("saving screenshot 'screenshots/screen_001.png'");
  EXPECT_GE(intro, 0);
  EXPECT_GT(pilot, intro) << "the pilot is made after the intro";
  EXPECT_GT(options, pilot) << "the options screen after the pilot select";
  EXPECT_EQ(log.back(), "--------- ending with grace ----------");
  EXPECT_TRUE(fileExists(path("pilots/00.pilot")));
  EXPECT_TRUE(fileExists(path("screenshots/screen_001.png")));
  std::vector<std::string> lines =
      readTextLines(path("vantrel.options")).value_or(std::vector<std::string>{});
  // NOVA is the name typed in the pilot select.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "current_pilot NOVA"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "resolution_override 1"), lines.end());
  long lastPilotSave = -1;
  // Only the last matching line counts, because pilots are also saved earlier in the run.
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].find("attempting to save pilot file") != std::string::npos)
      lastPilotSave = static_cast<long>(i);
  EXPECT_GT(lastPilotSave, options) << "left through the menu, which saves every pilot";
}

}  // namespace
