// Feeds arbitrary bytes to the pilot file reader: it must refuse or accept
// without reading outside the bytes, and a pilot it accepts must write out
// and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/object.h"
#include "pilot/pilot_file.h"
#include "pilot/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Ref<Profile> pilot = makeRef<Profile>();
  if (!decodePilotFile(bytes, *pilot)) return 0;
  std::string written = encodePilotFile(*pilot);
  Ref<Profile> again = makeRef<Profile>();
  if (!decodePilotFile(written, *again)) std::abort();
  if (encodePilotFile(*again) != written) std::abort();
  return 0;
}
