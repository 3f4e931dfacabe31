// Feeds arbitrary bytes to the campaign save reader over a tiny content tree
// (the mission "m" with the starmap "s"): it must refuse or accept without
// reading outside the bytes, and a save it accepts must write out and read
// back to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/files.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "shell/data_directories.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("vantrel_fuzz_save_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "code" / "missionSource" / "m");
  setDataDirectories(root.string());
  writeFileWhole(dataDirectories.missionSourceDir + "m/s.lua", "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string ship, refusal;
  bool hasShip = false;
  Ref<HUD_starnode> screen = makeRef<HUD_starnode>();
  if (!decodeStarnode(bytes, *screen, ship, hasShip, refusal)) return 0;
  std::string written = encodeStarnode(*screen, hasShip ? &ship : nullptr);
  Ref<HUD_starnode> again = makeRef<HUD_starnode>();
  if (!decodeStarnode(written, *again, ship, hasShip, refusal)) std::abort();
  if (encodeStarnode(*again, hasShip ? &ship : nullptr) != written) std::abort();
  return 0;
}
