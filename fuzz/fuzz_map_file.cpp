// Feeds arbitrary bytes to the ".map" reader: it must never read outside the
// input or keep a record whose values could index outside the stage, and what
// it keeps must write back and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/log.h"
#include "stage/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  startLogCapture();
  MapReadResult read = readMapFile(std::string_view(reinterpret_cast<const char*>(data), size));
  stopLogCapture();
  if (!read.ok()) return 0;
  int halfWidth = 0, halfHeight = 0;
  for (const MapRecord& record : read.map.records) {
    if (auto* s = std::get_if<MapSizeRecord>(&record)) {
      if (s->halfTiles < 0 || s->halfTiles > maxMapHalfTiles) std::abort();
      (s->axis == 'x' ? halfWidth : halfHeight) = s->halfTiles;
    } else if (auto* t = std::get_if<MapTerrainRecord>(&record)) {
      if (t->column > 2 * halfWidth || t->row > 2 * halfHeight) std::abort();
    } else if (auto* w = std::get_if<MapWaypointRecord>(&record)) {
      if (w->index >= mapWaypointSlots || w->column > 2 * halfWidth || w->row > 2 * halfHeight)
        std::abort();
    } else if (auto* e = std::get_if<MapSpawnRecord>(&record)) {
      if (e->faction > 7 || e->column > 2 * halfWidth || e->row > 2 * halfHeight) std::abort();
    }
  }
  std::string error;
  std::string written = writeMapFile(read.map, &error);
  if (!error.empty()) std::abort();
  MapReadResult again = readMapFile(written);
  if (!again.ok() || writeMapFile(again.map) != written) std::abort();
  return 0;
}
