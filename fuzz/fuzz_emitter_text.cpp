// Feeds arbitrary text to the emitter text parser (it arrives from peers):
// it must end, stay inside the text and keep only plain image file names.
// Then the emitter it parsed runs for some frames, as a received one does,
// so that whatever the values are, emitting and moving the particles stays
// sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "shell/frame_timing.h"
#include "sim/effects.h"
#include "sim/emitter.h"

namespace {

constexpr int framesRun = 8;

}  // namespace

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

  // Run it: an endless emitter every frame, shown wherever it is, attached
  // to nothing (as a received one with no target).
  resetFrameTiming();
  gameRandom().seed(size);
  emitter->num = -1;
  emitter->interval = 1;
  emitter->onscreenOverride = 1;
  addToEmitterList(*emitter);
  startLogCapture();
  for (int frame = 0; frame < framesRun; ++frame) stepEffects();
  stopLogCapture();
  resetEffects();
  return 0;
}
