// Feeds arbitrary bytes to the arcade score reader: it must refuse or accept
// without reading outside the bytes, and a record it accepts must write out
// and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pilot/arcade_score.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<ArcadeRecord> record = decodeArcadeRecord(bytes);
  if (!record) return 0;
  std::optional<ArcadeRecord> again = decodeArcadeRecord(encodeArcadeRecord(*record));
  if (!again || again->best != record->best || again->wave != record->wave) std::abort();
  return 0;
}
