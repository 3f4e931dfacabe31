// Feeds arbitrary bytes to the packed reader: it must never read outside the
// buffer, whatever lengths and varints the bytes claim.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/packed_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PackedReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
  while (reader.ok() && !reader.atEnd()) {
    switch (reader.u8() % 5) {
      case 0:
        reader.varUint();
        break;
      case 1:
        reader.varInt();
        break;
      case 2:
        reader.string(64);
        break;
      case 3:
        reader.f32();
        break;
      default:
        reader.i32();
        break;
    }
  }
  return 0;
}
