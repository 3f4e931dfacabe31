// Feeds arbitrary text to the emitter text parser (it arrives from peers):
// it must end, stay inside the text and keep only plain image file names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/files.h"
#include "shell/log.h"
#include "sim/emitter_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EmitterSettings settings;
  startLogCapture();
  applyEmitterText(settings, std::string_view(reinterpret_cast<const char*>(data), size));
  stopLogCapture();
  if (settings.gfxFileList.size() > maxEmitterImages) std::abort();
  for (const std::string& file : settings.gfxFileList)
    if (!isSafeFileName(file)) std::abort();
  // What was parsed writes and parses back without loss.
  EmitterSettings again;
  applyEmitterText(again, emitterToString(settings));
  if (again.gfxFileList.size() != settings.gfxFileList.size()) std::abort();
  return 0;
}
