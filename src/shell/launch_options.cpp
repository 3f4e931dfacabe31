#include "shell/launch_options.h"

#include <charconv>

LaunchOptions launchOptions;

namespace {
template <class Number>
bool parseNumber(const std::string& text, Number& out) {
  auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}
}  // namespace

std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& arguments,
                                              std::string* error) {
  LaunchOptions options;
  auto fail = [&](const std::string& why) -> std::optional<LaunchOptions> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    bool hasValue = i + 1 < arguments.size();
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
    } else if (flag == "--data") {
      if (!hasValue || arguments[i + 1].empty()) return fail("--data needs a directory");
      options.dataDirectory = arguments[++i];
    } else if (flag == "--input") {
      if (!hasValue || arguments[i + 1].empty()) return fail("--input needs a file");
      options.inputScript = arguments[++i];
    } else if (flag == "--frames") {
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
    } else {
      return fail("unknown flag " + flag + " (see --help)");
    }
  }
  return options;
}

std::string commandLineHelp() {
  return "usage: vantrel [--data DIR] [--headless] [--frames N] [--fast] [--input FILE] [--seed N] "
         "[--script-api] [--check-content] [--developer] [--help]\n"
         "  --data DIR   use DIR as the game's directory (content, options, log, pilots, saves)\n"
         "  --headless   no visible window and no sound output (automation and tests)\n"
         "  --frames N   end cleanly after N frames, as if the window had been closed\n"
         "  --fast       do not wait for the frame timer (run as fast as the machine can)\n"
         "  --input FILE play the timed input events of FILE (frame, then move/press/release\n"
         "               X Y, key CODE down|up, or type WORD; one per line)\n"
         "  --seed N     seed the random generator with N instead of the clock\n"
         "  --script-api print every script-visible class and function, then exit\n"
         "  --check-content  load every content script and resolve every file it names;\n"
         "               print one line per problem, exit non-zero if there is any\n"
         "  --developer  the developer's keys and the editors' developer mode\n"
         "  --help       print these flags and exit\n";
}
