// Feeds arbitrary bytes to the chassis shape image reader (shape images are
// made by players with the chassis creator and the shape painter): it must
// refuse what is no PNG, read only within 11 x 11 and leave only known tile
// codes on the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/log.h"
#include "ships/chassis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto chassis = makeRef<Chassis>();
  startLogCapture();
  readChassisShape(*chassis, std::string_view(reinterpret_cast<const char*>(data), size));
  stopLogCapture();
  for (const auto& column : chassis->cshape)
    for (int tile : column)
      if (tile < 0 || tile > 6) std::abort();
  // No component templates are loaded: green tiles place nothing.
  if (!chassis->compList.empty()) std::abort();
  return 0;
}
