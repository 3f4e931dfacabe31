// Feeds arbitrary text to the scripted-input reader and plays what it
// accepts: bad lines are logged and skipped, nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/log.h"
#include "platform/input.h"
#include "shell/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  startLogCapture();
  std::vector<ScriptedInput> events =
      parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
  long last = events.empty() ? 0 : events.back().frame;
  setInputScript(std::move(events));
  for (long frame = 1; frame <= 4; ++frame) feedScriptedInput(frame);
  feedScriptedInput(last);
  while (nextTypedCharacter() != 0) {
  }
  setInputScript({});
  resetInput();
  stopLogCapture();
  return 0;
}
