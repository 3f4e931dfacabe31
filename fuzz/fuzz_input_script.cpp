// Feeds arbitrary text to the scripted-input reader and plays what it
// accepts: bad lines are logged and skipped, nothing may crash or hang.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "platform/input.h"
#include "shell/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  startLogCapture();
  std::vector<ScriptedInput> events =
      parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> waits;
  long last = 0;
  for (const ScriptedInput& event : events) {
    if (event.kind == ScriptedInput::Kind::Wait && waits.size() < 64) waits.push_back(event.text);
    last = std::max(last, event.frame);
  }
  setInputScript(std::move(events));
  long frame = 1;
  for (; frame <= 4; ++frame) feedScriptedInput(frame);
  // Each wait sees its line in turn.
  for (const std::string& text : waits) {
    printLog(text);
    feedScriptedInput(frame++);
  }
  feedScriptedInput(frame + last);
  while (nextTypedCharacter() != 0) {
  }
  setInputScript({});
  resetInput();
  stopLogCapture();
  return 0;
}
