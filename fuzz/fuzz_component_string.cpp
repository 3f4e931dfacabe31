// Feeds arbitrary text to the component text form reader (it comes from ship
// configuration files and peers): it must end, keep rot in 0..3 and the
// anchor on the grid, and what it read must write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/log.h"
#include "ships/component.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto component = makeRef<Component>();
  startLogCapture();
  component->fromString(std::string(reinterpret_cast<const char*>(data), size));
  if (component->rot < 0 || component->rot > 3) std::abort();
  if (component->x < 0 || component->x > 10 || component->y < 0 || component->y > 10) std::abort();
  std::string full = component->makeString(1);
  auto again = makeRef<Component>();
  again->fromString(full);
  if (again->makeString(1) != full) std::abort();
  stopLogCapture();
  return 0;
}
