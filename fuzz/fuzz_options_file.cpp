// Feeds arbitrary bytes to the options reader as the text of "vantrel.options"
// (in memory: the file operations only wrap it), then runs both writers'
// line rules over it: nothing may crash, and a write may never lose a line
// that has a key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/key_bindings.h"
#include "shell/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  resetDisplaySettings();
  resetFrameTiming();
  resetBindingsToDefaults();
  resetOptionValues();
  std::vector<std::string> lines =
      splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
  startLogCapture();
  applyOptionLines(lines, nullptr);
  stopLogCapture();
  std::size_t keyed = 0;
  for (const std::string& line : lines)
    if (!line.empty()) ++keyed;
  std::vector<std::string> updated =
      linesWithOptionRows(lines, {{"current_pilot", "fuzz"}, {"resolution", "800,600"}});
  std::vector<std::string> bound = linesWithBindings(updated, std::pair{0.25f, -0.5f});
  // Every non-empty line survives both writers.
  if (updated.size() != keyed || bound.size() != keyed) std::abort();
  return 0;
}
