// Feeds arbitrary text to the content check's script reader: it must never
// read outside the input, and every call it finds keeps one entry per
// argument in both of its lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/script_calls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const ScriptCall& call : findScriptCalls(text)) {
    if (call.name.empty() || call.strings.size() != call.written.size()) std::abort();
    for (const std::string& written : call.written)
      if (written.size() > size) std::abort();
  }
  for (const std::string& name : quotedMediaNames(text))
    if (name.size() > size) std::abort();
  return 0;
}
