// Feeds arbitrary text to what the battle HUD reads from the player object
// a host sends: the beacon text, the gun status text and the stage's terrain
// list, then the shapes drawn from the values and the map view's layout. Nothing may read outside a
// buffer, crash, loop without end or produce more marks than the limits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screens/hud_game_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (parseBeacons(text).size() > static_cast<std::size_t>(hudMaxBeacons)) std::abort();
  if (parseGunBlips(text).size() > static_cast<std::size_t>(hudMaxGunBlips)) std::abort();
  static HudGameModel hud;  // one map for the run, as a battle keeps one
  hud.readTerrainList(text);
  // Numbers from the same bytes as HUD values.
  float values[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < size && i < sizeof values; ++i)
    reinterpret_cast<std::uint8_t*>(values)[i] = data[i];
  hud.armour = values[0];
  hud.armourMax = values[1];
  hud.barrier = values[2];
  hud.barrierMax = values[3];
  ArmourGaugeShape armour = armourGaugeShape(hud, 1);
  ShieldGaugeShape shield = shieldGaugeShape(hud, 0);
  if (armour.cells > hudMaxArmourCells || armour.lit > armour.cells) std::abort();
  if (shield.cells > hudMaxShieldCells || shield.full > shield.cells) std::abort();
  overheatPips(values[0]);
  edgeArrowToward(values[0], values[1], 800, 600, 28);
  radarBlipFor(values[0], values[1], static_cast<int>(size % 5), static_cast<int>(size % 10), 75,
               1);
  // The map view fits any arena size from the host into the screen.
  MapViewLayout map = mapViewLayout(values[2], values[3], 1024, 768);
  if (!std::isfinite(map.scale) || map.scale < 0 || map.width > 1024.5f || map.height > 768.5f ||
      map.left < 0 || map.top < 0)
    std::abort();
  return 0;
}
