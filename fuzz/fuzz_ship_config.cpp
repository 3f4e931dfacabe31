// Feeds arbitrary text to the ship configuration reader (the ".ship" line a
// file or a LAN peer gives): it must never crash, keep at most the capped
// number of components, and what it read must write out and read back to
// the same line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pilot/ship_config.h"
#include "ships/component.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool templatesMade = [] {
    for (const char* name : {"engine", "pulse", "Shield Projector"}) {
      Ref<Component> component = makeRef<Component>();
      component->name = name;
      component->componentClass = name[0] == 'p' ? "gun" : "misc";
      component->setShape(name[0] == 'S' ? 4 : 0);
      componentTemplates().addLast(component);
    }
    return true;
  }();
  (void)templatesMade;
  std::string text(reinterpret_cast<const char*>(data), size);
  Ref<ShipConfig> ship = shipConfigFromText(nullptr, text);
  if (!ship || ship->compList.size() > maxConfigComponents) std::abort();
  std::string written = shipConfigText(*ship);
  if (written.size() > maxConfigLineBytes) return 0;
  Ref<ShipConfig> again = shipConfigFromText(makeRef<ShipConfig>(), written);
  if (shipConfigText(*again) != written) std::abort();
  return 0;
}
