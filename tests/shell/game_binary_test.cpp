// Runs the real program headless in an empty directory and checks what it
// leaves behind.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "app/hooks_awaiting.h"
#include "shell_fixture.h"

namespace {

using GameBinary = ShellTest;

// exitCode stays -1 when the pipe cannot be opened or the game did not exit normally.
struct GameRun {
  int exitCode = -1;
  std::string output;
};

// Starts the game through the shell with SDL's dummy video driver. It reads the merged standard
// output and error until end of file, then keeps the exit status.
GameRun runGame(const std::string& arguments) {
  std::string command =
      std::string("SDL_VIDEODRIVER=dummy ") + VANTREL_GAME_BINARY + " " + arguments + " 2>&1";
  GameRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
    run.output.append(buffer, got);
  int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST_F(GameBinary, HeadlessRunInAnEmptyDirectoryCreatesOptionsAndLogAndEndsWithGrace) {
  // The directory starts empty, so every file checked afterwards is one the game made during its
  // 45 frames.
  GameRun run =
      runGame("--data " + directory_.string() + " --headless --frames 45 --fast --seed 7");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(optionLines(), defaultOptionLines());
  EXPECT_NE(run.output.find("(diverting print commands to log.txt...)\n"), std::string::npos)
      << run.output;
  std::vector<std::string> log =
      readTextLines(path("log.txt")).value_or(std::vector<std::string>{});
  ASSERT_GE(log.size(), 3u);
  // rfind at position 0 checks that the first line starts with the header, whatever follows it.
  EXPECT_EQ(log[0].rfind("CAPTAIN'S LOG PLANETDATE ", 0), 0u);
  EXPECT_EQ(log[1], "     RECORD FROM THE S.S. PC");
  EXPECT_EQ(log.back(), "--------- ending with grace ----------");
}

TEST_F(GameBinary, FatalErrorsAreLoggedAndEndTheProgramWithFailure) {
  std::filesystem::create_directory(path("vantrel.options"));  // can be neither read nor created
  GameRun run = runGame("--data " + directory_.string() + " --headless --frames 2 --fast");
  // A fatal error ends with 1, apart from the 2 that bad command lines give below.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Invalid options load & could not create a new one!\n"),
            std::string::npos)
      << run.output;
}

TEST_F(GameBinary, CommandLineHelpAndBadFlags) {
  GameRun help = runGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* flag :
       {"--data DIR", "--headless", "--frames N", "--fast", "--input FILE", "--seed N", "--help"})
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
  // A non-number after --frames, an unknown flag and a data directory that does not exist each end
  // with 2.
  EXPECT_EQ(runGame("--frames x").exitCode, 2);
  EXPECT_EQ(runGame("--bogus").exitCode, 2);
  EXPECT_EQ(runGame("--data /nonexistent/vantrel --frames 1").exitCode, 2);
}

// After the game's wiring, the only empty hooks are those named as waiting
// for later work or empty by design: an empty hook fails without a word.
TEST_F(GameBinary, TheGameLeavesNoHookEmptyButTheNamedOnes) {
  // The audit prints the name of each empty hook, one per line; blank lines are skipped below.
  GameRun run = runGame("--empty-hooks");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::set<std::string> empty;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) empty.insert(line);
  ASSERT_FALSE(empty.empty()) << "the audit printed nothing";
  std::set<std::string> named(std::begin(hooksAwaitingLaterWork), std::end(hooksAwaitingLaterWork));
  // The two lists are joined and compared with the audit both ways. An empty hook missing from the
  // lists fails, and so does a listed hook that has been filled in.
  named.insert(std::begin(hooksEmptyByDesign), std::end(hooksEmptyByDesign));
  for (const std::string& hook : empty)
    EXPECT_TRUE(named.count(hook))
        << hook << " is empty: fill it in src/app (or make it a plain call)";
  for (const std::string& hook : named)
    EXPECT_TRUE(empty.count(hook))
        << hook << " is filled now: take it off src/app/hooks_awaiting.h";
}

}  // namespace
