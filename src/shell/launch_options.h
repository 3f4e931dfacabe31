#pragma once
// The command line: flags for automation and tests. Without flags the game
// behaves exactly as a player expects.
//   --data DIR   use DIR as the game's directory (its working directory)
//   --headless   no visible window (sound as chosen; "null" without a device)
//   --frames N   end cleanly after N frames
//   --fast       do not wait on the frame timer
//   --input FILE play the timed input events of FILE (see input_script.h)
//   --seed N     seed the random generator with N instead of the clock
//   --check-content  load every content script, resolve every file it names,
//                print one line per problem and exit non-zero if there is any
//   --developer  the developer's keys and the editors' developer mode
//   --benchmark-startup  time the start-up to the main menu (logos skipped)
//   --help       print the flags and exit

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
  std::string dataDirectory;  // empty: stay where started
  bool headless = false;
  long frames = 0;  // 0: no limit
  bool fast = false;
  std::string inputScript;  // empty: no scripted input
  std::optional<std::uint64_t> seed;
  bool checkContent = false;
  bool developer = false;
  bool benchmarkStartup = false;
  bool help = false;
  // Automated sessions (headless LAN tests): see commandLineHelp.
  std::string play;      // --play MISSION/STAGE: a single-player battle
  std::string campaign;  // --campaign MISSION: the mission's whole playthrough
  std::string lanHost;   // --lan-host MISSION/STAGE: host a LAN game of that stage
  int port = 4004;       // --port N (0: any free port, logged)
  int lanPlayers = 1;    // --lan-players N: the host starts once N players are in
  std::string join;      // --join ADDRESS[:PORT]: join a LAN game
  std::string pilot;     // --pilot NAME: play as this pilot (made when missing)
  std::string input;     // --controls SCRIPT: scripted controls in battle
  int ship = 0;          // --ship N: the deploy list entry to fly
};

// The options of this run (one for the process).
extern LaunchOptions launchOptions;

// Parses the arguments after the program name. Nothing (and the reason in
// `error`) for an unknown flag or a bad value.
std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& arguments,
                                              std::string* error);

// The text `vantrel --help` prints.
std::string commandLineHelp();
