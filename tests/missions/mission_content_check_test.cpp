// `vantrel --check-content` on the missions: the shipped ones pass (see the
// ships tests), and a broken mission is caught name by name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "stage/map_file.h"

namespace {

namespace fs = std::filesystem;

// Runs the game binary on `directory` through the shell, with SDL's dummy video and audio drivers
// so no window or sound device is needed. The `2>&1` merges stderr into the returned text, so
// every reported problem can be searched for there. `exitCode` stays -1 if `popen` fails or the
// process ends without a normal exit, for example on a signal.
std::string runCheck(const fs::path& directory, int& exitCode) {
  std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                        VANTREL_GAME_BINARY + " --data " + directory.string() +
                        " --check-content 2>&1";
  std::string output;
  exitCode = -1;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  int status = ::pclose(pipe);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

TEST(MissionContentCheck, ABrokenMissionIsCaughtNameByName) {
  // The process id keeps parallel runs apart, and `remove_all` clears a copy left behind by an
  // earlier run that had the same id.
  fs::path root = fs::temp_directory_path() / ("vantrel_broken_" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The whole data folder is copied so the broken mission sits beside the shipped ones. Those pass
  // the check, so every problem counted below comes from the `broken` folder.
  fs::copy(VANTREL_DATA_DIR, root, fs::copy_options::recursive);
  fs::path mission = root / "code/missionSource/broken";
  fs::create_directories(mission);
  auto write = [&](const char* file, const std::string& text) {
    ASSERT_TRUE(writeFileWhole((mission / file).string(), text)) << file;
  };
  // `metameta` is the only function here, and it still counts as no `meta`, so names must match
  // whole. The call brings two more problems: the script `ghost.lua` and the icon `noicon.png`.
  write("broken.lua",
        "function metameta()\n  menu.setBattlePlayable('ghost', 'noicon.png', 'x')\nend\n");
  // Each call names one missing thing, six in all. The last `createShip` passes a real chassis, a
  // non-literal second argument and an empty behaviour, and none of these is expected to be
  // reported.
  write("arena.lua",
        "function init()\n"
        "  stage.loadMap('nomap')\n"
        "  stage.createShip('Nothing', 'shiny', 0, 0, 3, 'dance')\n"
        "  stage.newMessage('hello', 'nobody')\n"
        "  stage.sfx('nosound.wav', 0, 0, 1, 0)\n"
        "  stage.create_item('cake', 0, 0)\n"
        "  stage.createShip('Raider', stage.name, 0, 0, 3, '')\n"
        "end\n");
  // The parameter list is never closed, so this script gives the single "does not compile"
  // problem.
  write("typo.lua", "function init(\nend\n");
  MapFile map;
  map.setSize(4, 4);
  map.addTerrain(1, 1, "lava");
  map.addBackdrop("void");
  // One byte after a complete map leaves a partial record at the end, which the reader skips.
  // "lava" and "void" have no terrain or backdrop scripts, so the map gives three problems.
  std::string bytes = writeMapFile(map) + "e";  // a record cut off at the end
  write("arena.map", bytes);

  int exitCode = 0;
  std::string output = runCheck(root, exitCode);
  EXPECT_EQ(exitCode, 1) << output;
  // Mission scripts and maps resolve inside the mission folder. Icons, portraits, sounds and item,
  // terrain and backdrop scripts resolve under the data root.
  const std::string folder = root.string() + "/code/missionSource/broken/";
  const std::string data = root.string() + "/";
  // Each line is a substring search, so the order of the output doesn't matter. The behaviour line
  // matches only the start of its message.
  for (const std::string& line : {
           "script " + folder + "broken.lua: no function setupfactions",
           "script " + folder + "broken.lua: no function meta",
           "script " + folder + "broken.lua: setBattlePlayable: script " + folder +
               "ghost.lua does not exist",
           "script " + folder + "broken.lua: setBattlePlayable: icon " + data +
               "gfx/hudGraphics/noicon.png does not exist",
           "script " + folder + "arena.lua: loadMap: map " + folder + "nomap.map does not exist",
           "script " + folder + "arena.lua: createShip: chassis \"Nothing\" does not exist",
           "script " + folder + "arena.lua: behaviour \"dance\" is neither built in",
           "script " + folder + "arena.lua: newMessage: portrait " + data +
               "gfx/hudGraphics/char_nobody.png does not exist",
           "script " + folder + "arena.lua: sfx: sound " + data + "sfx/nosound.wav does not exist",
           "script " + folder + "arena.lua: create_item: item script " + data +
               "code/itemSource/cake.lua does not exist",
           "script " + folder + "typo.lua: does not compile",
           "map " + folder + "arena.map: the map reader skipped part of it",
           "map " + folder + "arena.map: terrain script " + data +
               "code/terrainSource/terrain_lava.lua does not exist",
           "map " + folder + "arena.map: backdrop script " + data +
               "code/terrainSource/backdrop_void.lua does not exist",
       })
    EXPECT_NE(output.find("content problem: " + line), std::string::npos) << line << "\n" << output;
  // 14 is the sum of 4 from broken.lua, 6 from arena.lua, 1 from typo.lua and 3 from arena.map.
  EXPECT_NE(output.find("content check failed: 14 problem(s)"), std::string::npos) << output;
  fs::remove_all(root);
}

}  // namespace
