#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/content_check_mode.h"
#include "app/hook_audit.h"
#include "app/startup.h"
#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/graphics.h"
#include "script/script_api.h"
#include "shell/launch_options.h"

namespace {
// A fatal condition: logged, shown in a message box when a window exists.
int reportFatal(const std::string& message) {
  printLog(message);
  showErrorBox("Vantrel", message);
  closeGraphicsMode();
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  noteLaunchTime();
  // --script-api: print every script-visible class and function, then exit.
  // --empty-hooks: print the hooks the game's wiring leaves empty, then exit.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--script-api") == 0) {
      printScriptApi(std::cout);
      return 0;
    }
    if (std::strcmp(argv[i], "--empty-hooks") == 0) {
      printEmptyHooks(std::cout);
      return 0;
    }
  }
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  std::optional<LaunchOptions> options = parseCommandLine(arguments, &error);
  if (!options) {
    std::cerr << "vantrel: " << error << "\n" << commandLineHelp();
    return 2;
  }
  if (options->help) {
    std::cout << commandLineHelp();
    return 0;
  }
  launchOptions = *options;
  // The input script is named from where the game was started.
  if (!launchOptions.inputScript.empty())
    launchOptions.inputScript = std::filesystem::absolute(launchOptions.inputScript).string();
  if (!launchOptions.dataDirectory.empty() && ::chdir(launchOptions.dataDirectory.c_str()) != 0) {
    std::cerr << "vantrel: cannot use " << launchOptions.dataDirectory
              << " as the game directory\n";
    return 2;
  }
  if (launchOptions.headless) {
    // No window and no sound card; settings already in the environment win.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
  }
  try {
    if (launchOptions.checkContent) return runContentCheckMode();
    return runGame();
  } catch (const FatalError& fatal) {
    return reportFatal(fatal.what());
  } catch (const std::exception& failure) {
    return reportFatal(std::string("unexpected error: ") + failure.what());
  }
}
