// `vantrel --check-content` on the shipped content and on a broken fixture.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "shell/content_check.h"
#include "ships/content_check_ai.h"

namespace {

// exitCode stays -1 when the pipe cannot be opened or the game does not exit normally. This keeps
// a crash apart from both a pass (0) and a found problem (1).
struct CheckRun {
  int exitCode = -1;
  std::string output;
};

CheckRun runCheck(const std::string& directory) {
  // The dummy SDL drivers let the game run without a display or sound device, and 2>&1 puts its
  // error stream into the captured output.
  std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                        VANTREL_GAME_BINARY + " --data " + directory + " --check-content 2>&1";
  CheckRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // Reads until fread returns 0 at the end of the stream, appending only the bytes each read got.
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
    run.output.append(buffer, got);
  int status = ::pclose(pipe);
  // WEXITSTATUS is read only after WIFEXITED is true; a signal or other abnormal end gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ContentCheck, TheShippedContentPasses) {
  CheckRun run = runCheck(VANTREL_DATA_DIR);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(
      run.output.find(
          "content check passed (components and chassis, guns and items, AI "
          "behaviours, ship configurations, missions and maps, campaigns, behaviour coverage)"),
      std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("content problem:"), std::string::npos) << run.output;
}

TEST(ContentCheck, AMissingGunScriptABadShapeAndAnUnknownBehaviourFail) {
  CheckRun run = runCheck(VANTREL_FIXTURES_DIR "/broken_content");
  // Exit code 1 means problems were found. The fixture holds four faults, which matches the count
  // on the last expected line.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  const std::string root = VANTREL_FIXTURES_DIR "/broken_content";
  for (const std::string& line :
       {"content problem: component \"Pulse Gun\": gun script " + root +
            "/code/gunSource/no_such_gun.lua does not exist",
        "content problem: chassis \"Cracked\" (cracked.lua): shape image " + root +
            "/code/shipSource/cracked.png is not a readable PNG",
        "content problem: script " + root +
            "/code/missionSource/wrecked/stage1.lua: behaviour \"kamikaze\" is neither built in "
            "nor an AI script in " +
            root + "/code/AISource/",
        "content problem: mission \"wrecked\": no mission script " + root +
            "/code/missionSource/wrecked/wrecked.lua",
        std::string("content check failed: 4 problem(s)")})
    EXPECT_NE(run.output.find(line + "\n"), std::string::npos) << line << "\n" << run.output;
}

TEST(ContentCheckList, ChecksRunInOrderAndCountProblems) {
  clearContentChecks();
  std::vector<std::string> ran;
  addContentCheck({"first", [&] { ran.push_back("first"); }});
  addContentCheck({"second", [&] {
                     ran.push_back("second");
                     noteContentProblem("second: something is wrong");
                   }});
  // A check added under a name already present replaces the old check in its place. So "first
  // again" runs first and the old "first" never runs.
  addContentCheck({"first", [&] { ran.push_back("first again"); }});  // replaces
  std::ostringstream out;
  // runContentChecks returns the number of problems noted while the checks ran.
  EXPECT_EQ(runContentChecks(out), 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first again", "second"}));
  EXPECT_EQ(out.str(),
            "content problem: second: something is wrong\ncontent check failed: 1 problem(s)\n");
  // Cleared again so that the checks registered here do not run in later tests.
  clearContentChecks();
}

// Only literal strings count. A variable, a nested call before the sixth argument, a missing sixth
// argument or a cut-off string gives no name, and an empty literal gives "". A behavior comparison
// with == is not a write, so it adds no name.
TEST(ContentCheckBehaviorNames, ScriptsSpellThemOutInCreateShipAndBehaviorWrites) {
  struct Case {
    const char* source;
    std::vector<std::string> names;
  } cases[] = {
      {"stage.createShip('Raider', '', 0, 0, 3, 'flyby')", {"flyby"}},
      {"stage.createShip ( \"Raider\", \"\", x, y, 3, \"Turret\" )", {"Turret"}},
      {"stage.createShip('Raider', '', 0, 0, 3, '')", {""}},
      {"stage.createShip('Raider', '', 0, 0, 3, kind)", {}},
      {"stage.createShip('Raider', '', f(1), 0, 3, 'flyby')", {}},
      {"stage.createShip('Raider', '', 0, 0, 3)", {}},
      {"s.behavior = 'seeker' if s.behavior == 'mine' then end", {"seeker"}},
      {"createShip(", {}},
      {".behavior = 'open", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(behaviorNamesInScript(c.source), c.names) << c.source;
}

}  // namespace
