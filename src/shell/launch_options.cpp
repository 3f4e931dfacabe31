/*
 * Turns the program's arguments into a LaunchOptions value and supplies the --help text.
 * parseCommandLine walks the arguments left to right. Each bare flag sets a switch field, and each
 * flag that takes a value consumes the argument after it. The first bad flag or value stops the
 * walk and returns nothing, with a reason. The result is a fresh value, separate from the global
 * launchOptions, which the caller fills from it.
 */
#include "shell/launch_options.h"

#include <charconv>

LaunchOptions launchOptions;

namespace {
// True only when the whole text is a number of the target type. from_chars skips no spaces and
// takes no leading '+', so " 12", "+12", "12x", empty text and out-of-range values all fail; for
// the unsigned seed a leading '-' fails too.
template <class Number>
bool parseNumber(const std::string& text, Number& out) {
  auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}
}  // namespace

std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& arguments,
                                              std::string* error) {
  LaunchOptions options;
  // Every failure goes through here, so error is filled only when the caller passed a place for
  // it.
  auto fail = [&](const std::string& why) -> std::optional<LaunchOptions> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Checked before any value flag reads arguments[i + 1], so a value flag given as the last
    // argument fails instead of reading past the end.
    bool hasValue = i + 1 < arguments.size();
    // Parsing goes on after --help, so an unknown flag later on still makes the whole call fail.
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--check-content") {
      options.checkContent = true;
    } else if (flag == "--developer") {
      options.developer = true;
    } else if (flag == "--fast") {
      options.fast = true;
    } else if (flag == "--benchmark-startup") {
      options.benchmarkStartup = true;
    } else if (flag == "--data") {
      // The next argument is taken as the value even when it starts with "--", so "--data --fast"
      // sets the directory to "--fast".
      if (!hasValue || arguments[i + 1].empty()) return fail("--data needs a directory");
      options.dataDirectory = arguments[++i];
    } else if (flag == "--input") {
      if (!hasValue || arguments[i + 1].empty()) return fail("--input needs a file");
      options.inputScript = arguments[++i];
    } else if (flag == "--frames") {
      // Read as a long and required to be at least 1, so 0, which the field reads as no limit,
      // cannot come from the command line.
      long frames = 0;
      if (!hasValue || !parseNumber(arguments[i + 1], frames) || frames < 1)
        return fail("--frames needs a whole number of frames above 0");
      options.frames = frames;
      ++i;
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      if (!hasValue || !parseNumber(arguments[i + 1], seed))
        return fail("--seed needs a whole number of 0 or more");
      options.seed = seed;
      ++i;
    } else if (flag == "--play" || flag == "--lan-host" || flag == "--join" || flag == "--pilot" ||
               flag == "--controls" || flag == "--campaign") {
      if (!hasValue || arguments[i + 1].empty()) return fail(flag + " needs a value");
      // Picks the field to fill by flag; --controls falls through to options.input. A repeated
      // flag overwrites the earlier value.
      std::string& value = flag == "--play"       ? options.play
                           : flag == "--campaign" ? options.campaign
                           : flag == "--lan-host" ? options.lanHost
                           : flag == "--join"     ? options.join
                           : flag == "--pilot"    ? options.pilot
                                                  : options.input;
      value = arguments[++i];
    } else if (flag == "--port" || flag == "--lan-players" || flag == "--ship") {
      int number = 0;
      // Bounds by flag are --port 0 to 65535, --lan-players 1 to 8 and --ship 0 to 1000. For
      // example, "--lan-players 9" fails with "--lan-players needs a whole number from 1 to 8".
      int most = flag == "--port" ? 65535 : flag == "--lan-players" ? 8 : 1000;
      int least = flag == "--lan-players" ? 1 : 0;
      if (!hasValue || !parseNumber(arguments[i + 1], number) || number < least || number > most)
        return fail(flag + " needs a whole number from " + std::to_string(least) + " to " +
                    std::to_string(most));
      (flag == "--port"          ? options.port
       : flag == "--lan-players" ? options.lanPlayers
                                 : options.ship) = number;
      ++i;
    } else {
      // Any argument not matched above ends parsing here, including a stray value with no flag
      // before it.
      return fail("unknown flag " + flag + " (see --help)");
    }
  }
  return options;
}

// Fixed text, not built from the parser's flags, so the two must be kept in step by hand.
std::string commandLineHelp() {
  return "usage: vantrel [--data DIR] [--headless] [--frames N] [--fast] [--input FILE] [--seed N] "
         "[--script-api] [--empty-hooks] [--check-content] [--developer] [--benchmark-startup] "
         "[--help]\n"
         "               [--play MISSION/STAGE | --campaign MISSION | --lan-host MISSION/STAGE |\n"
         "                --join ADDRESS[:PORT]]\n"
         "               [--port N] [--lan-players N] [--pilot NAME] [--ship N] [--controls "
         "SCRIPT]\n"
         "  --data DIR   use DIR as the game's directory (content, options, log, pilots, saves)\n"
         "  --headless   no visible window (automation and tests); sound still plays\n"
         "               through the chosen output (\"null\" when there is no device)\n"
         "  --frames N   end cleanly after N frames (every pilot saved, as when the window\n"
         "               is closed)\n"
         "  --fast       do not wait for the frame timer (run as fast as the machine can)\n"
         "  --input FILE play the timed input events of FILE (frame, then move/press/release\n"
         "               X Y, key CODE down|up, or type WORD; one per line)\n"
         "  --seed N     seed the random generator with N instead of the clock\n"
         "  --script-api print every script-visible class and function, then exit\n"
         "  --empty-hooks  print the hooks start-up leaves empty, then exit\n"
         "  --check-content  load every content script and resolve every file it names;\n"
         "               print one line per problem, exit non-zero if there is any\n"
         "  --developer  the developer's keys and the editors' developer mode\n"
         "  --benchmark-startup  start up with every content script, skip the logos and the\n"
         "               intro, print the milliseconds from launch to the main menu, end\n"
         "               after its first frame\n"
         "  --help       print these flags and exit\n"
         "Automated sessions (headless tests of battles and LAN games; each ends when\n"
         "its stage ends, or after --frames N):\n"
         "  --play MISSION/STAGE      play one single-player battle of that stage\n"
         "  --campaign MISSION        play the mission's whole campaign from its first leg\n"
         "                            (with --controls autopilot: to its end on its own)\n"
         "  --lan-host MISSION/STAGE  host a LAN game of that stage on UDP port 4004\n"
         "  --port N                  the UDP port to host on or join (0: any free one,\n"
         "                            written to the log as \"net: listening on UDP port N\")\n"
         "  --lan-players N           the host starts once N players (itself included)\n"
         "                            have joined (default 1)\n"
         "  --join ADDRESS[:PORT]     join the LAN game hosted at ADDRESS\n"
         "  --pilot NAME              play as this pilot (made when there is none)\n"
         "  --ship N                  fly entry N of the deploy list (default 0)\n"
         "  --controls SCRIPT         scripted controls, e.g. \"thrust@0-90,fire@30-,aim=300:0\":\n"
         "                            actions fire, ability, thrust, afterburn held on\n"
         "                            every client frame or frames FROM-TO (or FROM-),\n"
         "                            aim at the arena point X:Y; or \"autopilot\": the\n"
         "                            game flies the ship to beacons and at enemies\n";
}
