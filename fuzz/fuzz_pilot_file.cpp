// Feeds arbitrary bytes to the pilot file reader: it must refuse or accept
// without reading outside the bytes, and a pilot it accepts must write out
// and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/object.h"
#include "pilot/pilot_file.h"
#include "pilot/profile.h"

namespace {

// Profiles are large (the fleet table); the fuzzer reuses two and empties
// what the reader fills.
Profile& emptied(Profile& pilot) {
  pilot.name.clear();
  pilot.colorList.clear();
  pilot.slotList.clear();
  pilot.mapList.clear();
  pilot.arsenal.fill(std::string());
  return pilot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Ref<Profile> pilot = makeRef<Profile>();
  static Ref<Profile> again = makeRef<Profile>();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!decodePilotFile(bytes, emptied(*pilot))) return 0;
  std::string written = encodePilotFile(*pilot);
  if (!decodePilotFile(written, emptied(*again))) std::abort();
  if (encodePilotFile(*again) != written) std::abort();
  return 0;
}
