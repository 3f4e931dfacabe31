// Feeds arbitrary bytes to the options file as "vantrel.options", then reads
// it and runs both writers over it: nothing may crash, and a write may never
// lose a line that has a key.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "platform/clock.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/key_bindings.h"
#include "shell/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string directory = [] {
    std::string made = "/tmp/vantrel_fuzz_options_" + std::to_string(::getpid());
    createDirectory(made);
    useManualClock(0);  // retries never sleep for real
    return made;
  }();
  setDataDirectories(directory);
  resetDisplaySettings();
  resetFrameTiming();
  resetBindingsToDefaults();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!writeFileWhole(dataDirectories.optionsPath, bytes)) return 0;
  readOptions();
  closeLogFile();
  updateOptions({{"current_pilot", "fuzz"}, {"resolution", "800,600"}});
  saveBindings();
  auto lines = readTextLines(dataDirectories.optionsPath);
  if (!lines) std::abort();
  std::size_t keyed = 0;
  for (const std::string& line : splitTextLines(bytes))
    if (!line.empty()) ++keyed;
  if (lines->size() != keyed) std::abort();  // every non-empty line survives both writers
  return 0;
}
