// Feeds arbitrary bytes as a script's source to the content check's reading
// of the behaviour names it spells out: it must return, never crash, and
// every name it finds is text that was in the source.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ships/content_check_ai.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : behaviorNamesInScript(source))
    if (source.find(name) == std::string_view::npos) std::abort();
  return 0;
}
