// Feeds arbitrary text to the command line's scripted-input reader and
// applies what it accepts to an input object for a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "session/scripted_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<ScriptedInput> script = ScriptedInput::parse(text, &error);
  if (!script) return 0;
  auto host = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  Ref<TGNetObject> input = host->CreateObject();
  for (int frame = 0; frame < 8; ++frame) script->apply(*input);
  return 0;
}
