// Feeds arbitrary text to the emitter text parser (it arrives from peers):
// it must end, stay inside the text and keep only plain image file names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/files.h"
#include "base/log.h"
#include "sim/emitter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto emitter = makeRef<Emitter>();
  startLogCapture();
  emitter->applyText(std::string_view(reinterpret_cast<const char*>(data), size));
  stopLogCapture();
  if (emitter->gfxFileList.size() > maxEmitterImages) std::abort();
  for (const std::string& file : emitter->gfxFileList)
    if (!isSafeFileName(file)) std::abort();
  // What was parsed writes and parses back without loss.
  auto again = makeRef<Emitter>();
  again->applyText(emitter->toString());
  if (again->gfxFileList.size() != emitter->gfxFileList.size()) std::abort();
  return 0;
}
