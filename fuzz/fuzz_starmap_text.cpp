// Feeds arbitrary text to the actor and node text forms: reading never fails
// or reads outside the text, and what was read writes out to a form that
// reads back to the same form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "campaign/actor.h"
#include "campaign/node.h"
#include "campaign/starmap_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string actorForm = actorFromText(text)->toString();
  if (actorFromText(actorForm)->toString() != actorForm) std::abort();
  std::string nodeForm = nodeFromText(text)->toString();
  if (nodeFromText(nodeForm)->toString() != nodeForm) std::abort();
  if (unescapeStarmapText(escapeStarmapText(text)) != text) std::abort();
  return 0;
}
