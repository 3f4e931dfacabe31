// The stage's map: loading ".map" files, terrain tiles with their scripts and
// shunting, waypoints, and the terrain and waypoint queries scripts call.
#include <cmath>

#include <fmt/format.h>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "sim/world_lists.h"
#include "stage/level.h"
#include "stage/map_file.h"
#include "stage/map_ship_maker.h"

namespace {

// The most ships one "e" record makes, whatever the stage's spawnCountMod.
constexpr int maxShipsPerMapRecord = 1000;

// Bounds of the whole terrain array, independent of the loaded map's size.
bool inGrid(int col, int row) {
  return col >= 0 && col < terrainGridSize && row >= 0 && row < terrainGridSize;
}

// The tile column (or row) of a world coordinate: floor(v / 256) + 50, saturating.
int tileOf(double coordinate) {
  // floor, rather than truncation, keeps negative coordinates in the right tile: x = −1 gives tile
  // 49, and x = 300 gives tile 51.
  return toIntSaturating(std::floor(coordinate / terrainTileSize)) + terrainCentreCell;
}

// The one terrain script table, and the path of a terrain or backdrop script.
scriptIndex& terrainScripts() {
  // Terrain and backdrop scripts share this one table of slots.
  return scriptTables().terrainScripts;
}

std::string terrainScriptPath(const std::string& fileName) {
  return dataDirectories.terrainSourceDir + fileName;
}

// Calls a function of a tile's script with the tile bound as "terrain".
void callTerrainScript(Terrain& tile, const char* function) {
  // The tile is bound as "terrain" first, so the script function acts on this tile.
  registerObject(&tile, "terrain");
  terrainScripts().call(tile.scriptslot, function);
}

// The tile under a waypoint: column (x - 128) / 256 + 50, row likewise.
int waypointColumn(const Waypoint& w) {
  // Waypoints sit 128 in from a tile's corner, so subtracting 128 leaves an exact multiple of 256.
  // A waypoint from map column c lands on the same tile as a terrain record at column c.
  return (w.x - 128) / terrainTileSize + terrainCentreCell;
}
int waypointRow(const Waypoint& w) {
  return (w.y - 128) / terrainTileSize + terrainCentreCell;
}

}  // namespace

// ---------------------------------------------------------------- loading

int Level::loadMap(const std::string& mapName) {
  const std::string shownName = missionName + "/" + mapName;
  printLog("(centercoord : " + std::to_string(terrainCentreCell) + ")");
  // Both names are checked before the path is built. Every failure while loading throws FatalError
  // instead of loading part of the map.
  if (!isSafeFileName(missionName) || !isSafeFileName(mapName + ".map"))
    throw FatalError("failed to load map: " + shownName + " (not a plain file name)");
  std::string path = dataDirectories.missionSourceDir + missionName + "/" + mapName + ".map";
  // Files are read only up to 16 MiB.
  std::optional<std::string> bytes = readFileBytes(path, 16u * 1024u * 1024u);
  if (!bytes) throw FatalError("failed to load map: " + shownName);
  MapReadResult read = readMapFile(*bytes);
  if (!read.ok()) throw FatalError("failed to load map: " + shownName + ": " + read.error);

  // Records are applied in file order. A size record changes tilewid and tilehet for the terrain,
  // spawn and waypoint records that follow, so it must come before them.
  for (const MapRecord& record : read.map.records) {
    if (auto* size = std::get_if<MapSizeRecord>(&record)) {
      applyMapSize(size->axis, size->halfTiles);
    } else if (auto* tile = std::get_if<MapTerrainRecord>(&record)) {
      // Map columns count from the map's left edge: with tilewid 10, column 0 becomes tile 40.
      createTerrain(tile->name, tile->column - tilewid + terrainCentreCell,
                    tile->row - tilehet + terrainCentreCell, 0);
    } else if (auto* spawn = std::get_if<MapSpawnRecord>(&record)) {
      placeMapSpawn(*spawn);
    } else if (auto* backdrop = std::get_if<MapBackdropRecord>(&record)) {
      // A backdrop's initHost runs as soon as its record is read, while terrain tiles wait for
      // initTerrain.
      int slot = terrainScripts().produce("backdrop_" + backdrop->name,
                                          terrainScriptPath("backdrop_" + backdrop->name + ".lua"));
      terrainScripts().call(slot, "initHost");
    } else if (auto* point = std::get_if<MapWaypointRecord>(&record)) {
      auto waypoint = makeRef<Waypoint>();
      waypoint->x = (point->column - tilewid) * terrainTileSize + 128;
      waypoint->y = (point->row - tilehet) * terrainTileSize + 128;
      waypoint->beacon = point->beacon;
      waypoint->playerProx = point->playerProx;
      waypoints[static_cast<std::size_t>(point->index)] = waypoint;
      printLog("set waypoint to " + std::to_string(waypoint->x) + "," +
               std::to_string(waypoint->y));
    }
  }
  // Tile scripts get initHost only after every record is placed, so each script sees the finished
  // map.
  initTerrain();
  return 1;
}

// halfTiles counts tiles on each side of the centre: 10 gives tiles 40 to 60 and a width of 2560.
// Any axis other than 'x' sets the height.
void Level::applyMapSize(char axis, int halfTiles) {
  int pixels = halfTiles * terrainTileSize;
  if (axis == 'x') {
    tilewid = halfTiles;
    tileminx = terrainCentreCell - halfTiles;
    tilemaxx = terrainCentreCell + halfTiles;
    width = pixels;
    printLog("loaded map width " + std::to_string(halfTiles) + " : " + std::to_string(pixels));
  } else {
    tilehet = halfTiles;
    tileminy = terrainCentreCell - halfTiles;
    tilemaxy = terrainCentreCell + halfTiles;
    height = pixels;
    printLog("loaded map height " + std::to_string(halfTiles) + " : " + std::to_string(pixels));
  }
}

void Level::placeMapSpawn(const MapSpawnRecord& record) {
  MapSpawnRecord spawn = record;
  const int col = spawn.column - tilewid + terrainCentreCell;
  const int row = spawn.row - tilehet + terrainCentreCell;
  // Only faction 3 counts are scaled by spawnCountMod, floored at 0 and capped: 400 × 3 = 1200
  // becomes 1000.
  if (spawn.faction == 3) {
    spawn.count = std::max(0, toIntSaturating(spawn.count * static_cast<double>(spawnCountMod)));
    if (spawn.count > maxShipsPerMapRecord) {
      printLog(fmt::format("{} x {} is too many for one map record; making {}", spawn.count,
                           spawn.shipName, maxShipsPerMapRecord));
      spawn.count = maxShipsPerMapRecord;
    }
  }
  // Each record is kept with its tile, whether or not a ship factory exists yet.
  mapSpawns.push_back(MapSpawn{spawn, col, row});
  MapShipMaker& maker = mapShipMaker();

  // Mode 2 makes the ships directly, each at a random spot 50 to 206 into its tile. Without a
  // factory nothing is made, and the log line appears only once.
  if (spawn.spawnmode == 2) {
    for (int i = 0; i < spawn.count; ++i) {
      int x = (col - terrainCentreCell) * terrainTileSize + gameRandom().range(50, 206);
      int y = (row - terrainCentreCell) * terrainTileSize + gameRandom().range(50, 206);
      if (maker)
        maker(*this, spawn, true, x, y);
      else if (i == 0)
        printLog(fmt::format("no ship factory yet: {} x {} kept for later", spawn.count,
                             spawn.shipName));
    }
    return;
  }

  printLog(fmt::format("creating spawner {} at {},{} with behavior {}", spawn.shipName, col, row,
                       spawn.behavior));
  // The spawner is placed with replace 1, so an existing tile in that cell is shunted aside. A
  // template ship, made without placing it, is tracked by the spawner.
  Ref<Terrain> spawner = createTerrain("respawn", col, row, 1);
  if (!spawner) return;
  if (maker) {
    Ref<Entity> templateShip = maker(*this, spawn, false, 0, 0);
    if (templateShip) spawner->trackShip(templateShip.get());
  } else {
    printLog("no ship factory yet: spawner template " + spawn.shipName + " kept for later");
  }
  // The spawner's script reads these settings from its vars.
  spawner->vars->set("state", static_cast<float>(spawn.state));
  spawner->vars->set("spawnmode", static_cast<float>(spawn.spawnmode));
  spawner->vars->set("spawndelay", static_cast<float>(spawn.spawndelay));
  spawner->vars->set("spawnnum", static_cast<float>(spawn.count));
  spawner->vars->set("trigger", static_cast<float>(spawn.trigger));
  spawner->vars->set("group", static_cast<float>(spawn.group));
}

// Produces "|name:col,row" for each tile, column by column within the map's bounds, for example
// "|rock:50,50".
std::string Level::mapToString() {
  std::string text;
  for (int col = std::max(tileminx, 0); col <= std::min(tilemaxx, terrainGridSize - 1); ++col)
    for (int row = std::max(tileminy, 0); row <= std::min(tilemaxy, terrainGridSize - 1); ++row)
      if (const Ref<Terrain>& tile = terrainCell(col, row))
        fmt::format_to(std::back_inserter(text), "|{}:{},{}", tile->name, col, row);
  return text;
}

// Removes only ships and shots; terrain and waypoints stay.
void Level::wipeMap() {
  simWorld().shipList.forEach([](Entity& ship) { ship.remove(); });
  simWorld().shotList.forEach([](Entity& shot) { shot.remove(); });
}

void Level::initTerrain() {
  for (int row = std::max(tileminy, 0); row <= std::min(tilemaxy, terrainGridSize - 1); ++row)
    for (int col = std::max(tileminx, 0); col <= std::min(tilemaxx, terrainGridSize - 1); ++col)
      if (Ref<Terrain> tile = terrainCell(col, row)) callTerrainScript(*tile, "initHost");
}

// ---------------------------------------------------------------- tiles

Ref<Terrain>& Level::terrainCell(int col, int row) {
  // There is no bounds check here, so callers must keep col and row within inGrid.
  return map[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

// Returns the new tile even when it was shunted elsewhere or dropped, and null when the cell is
// off the grid or the name is not a plain file name.
Ref<Terrain> Level::createTerrain(const std::string& terrainName, int col, int row, int replace) {
  if (!inGrid(col, row)) {
    printLog(fmt::format("cannot place terrain {} at {},{}: outside the stage map", terrainName,
                         col, row));
    return nullptr;
  }
  const std::string scriptFile = "terrain_" + terrainName + ".lua";
  if (terrainName.empty() || !isSafeFileName(scriptFile)) {
    printLog("cannot place terrain \"" + terrainName + "\": not a plain file name");
    return nullptr;
  }
  auto tile = makeRef<Terrain>();
  // The script slot is produced before placement, so a shunted tile keeps the same script.
  tile->calculateDimensions(col, row);
  tile->name = terrainName;
  tile->scriptslot =
      terrainScripts().produce("terrain_" + terrainName, terrainScriptPath(scriptFile));

  Ref<Terrain>& cell = terrainCell(col, row);
  if (!cell) {
    cell = tile;
    return tile;
  }
  // The cell is taken: with replace 1 the old tile moves, otherwise the new one.
  Ref<Terrain> moving = tile;
  // With replace 1 the new tile takes the cell and the old one is moved; otherwise the new tile is
  // moved.
  if (replace == 1) {
    moving = cell;
    cell = tile;
  }
  shuntTerrain(moving, terrainName, col, row);
  return tile;
}

// A random walk of 16 steps, each moving −1 to 1 on both axes. It does not restart from the
// original cell, and the first empty cell takes the tile with its dimensions recalculated.
void Level::shuntTerrain(const Ref<Terrain>& moving, const std::string& terrainName, int col,
                         int row) {
  constexpr int attempts = 16;
  const int loudAttempt = std::min(tilewid, tilehet);
  // Clamping each maximum to at least its minimum keeps std::clamp's bounds ordered even for an
  // odd map size.
  const int minCol = std::clamp(tileminx, 0, terrainGridSize - 1);
  const int maxCol = std::clamp(tilemaxx, minCol, terrainGridSize - 1);
  const int minRow = std::clamp(tileminy, 0, terrainGridSize - 1);
  const int maxRow = std::clamp(tilemaxy, minRow, terrainGridSize - 1);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    col = std::clamp(col + gameRandom().range(-1, 1), minCol, maxCol);
    row = std::clamp(row + gameRandom().range(-1, 1), minRow, maxRow);
    Ref<Terrain>& cell = terrainCell(col, row);
    if (!cell) {
      moving->calculateDimensions(col, row);
      cell = moving;
      return;
    }
    // If min(tilewid, tilehet) is 16 or more, this line is never logged.
    if (attempt == loudAttempt) printLog("DID NOT FIND PLACE TO SHUNT TERRAIN " + terrainName);
  }
  // A tile with no free cell is placed nowhere. The coordinates logged are the ones it last had.
  printLog(fmt::format("dropped terrain {} from {},{}: no free cell within {} random steps",
                       moving->name, moving->coordx, moving->coordy, attempts));
}

// Only tiles with callWithin equal to 1 run shipWithin, with both the tile and the ship bound for
// the script.
void Level::terrain_shipWithin(Entity* s, int col, int row) {
  if (!s || !inGrid(col, row)) return;
  Ref<Terrain> tile = terrainCell(col, row);
  if (!tile || tile->callWithin != 1) return;
  registerObject(tile.get(), "terrain");
  registerObject(s, "ship");
  terrainScripts().call(tile->scriptslot, "shipWithin");
}

int Level::terrain_exists(int col, int row) {
  // A cell must be both inside the loaded map and inside the array to count.
  if (col < tileminx || col > tilemaxx || row < tileminy || row > tilemaxy || !inGrid(col, row))
    return 0;
  return terrainCell(col, row) ? 1 : 0;
}

// When a ship is given, its position decides the tile and col and row are overwritten. The last
// argument is not read.
Ref<Terrain> Level::terrain_at(Entity* s, int col, int row, int ignored) {
  if (s) {
    col = tileOf(s->x);
    row = tileOf(s->y);
  }
  if (!inGrid(col, row)) return nullptr;
  return terrainCell(col, row);
}

Ref<Terrain> Level::terrain_at_waypoint(int n) {
  // Returns null for an index out of range, an empty slot or a tile off the grid. The tile is
  // bound as "terrain" only when one is found.
  if (n < 0 || n >= mapWaypointSlots || !waypoints[static_cast<std::size_t>(n)]) return nullptr;
  const Waypoint& w = *waypoints[static_cast<std::size_t>(n)];
  int col = waypointColumn(w);
  int row = waypointRow(w);
  if (!inGrid(col, row)) return nullptr;
  Ref<Terrain> tile = terrainCell(col, row);
  if (tile) registerObject(tile.get(), "terrain");
  return tile;
}

// Scans the whole grid row by row and returns the first case-insensitive match, whatever the map's
// bounds.
Ref<Terrain> Level::terrain_get(const std::string& terrainName) {
  for (int row = 0; row < terrainGridSize; ++row)
    for (int col = 0; col < terrainGridSize; ++col) {
      const Ref<Terrain>& tile = terrainCell(col, row);
      if (tile && equalsIgnoringCase(tile->name, terrainName)) {
        registerObject(tile.get(), "terrain");
        return tile;
      }
    }
  return nullptr;
}

// ---------------------------------------------------------------- waypoints

int Level::waypoint_at(int col, int row) {
  // Returns 0 when no waypoint matches, the same value as a match in slot 0.
  for (int n = 0; n < mapWaypointSlots; ++n) {
    const Ref<Waypoint>& w = waypoints[static_cast<std::size_t>(n)];
    if (w && waypointColumn(*w) == col && waypointRow(*w) == row) {
      registerObject(w.get(), "waypoint");
      return n;
    }
  }
  return 0;
}

Ref<Waypoint> Level::waypoint_get(int n) {
  Ref<Waypoint> w;
  if (n >= 0 && n < mapWaypointSlots) w = waypoints[static_cast<std::size_t>(n)];
  registerObject(w.get(), "waypoint");
  return w;
}

// Does nothing for an index out of range or an empty slot.
void Level::waypoint_setbeacon(int n, int beacon) {
  if (n >= 0 && n < mapWaypointSlots && waypoints[static_cast<std::size_t>(n)])
    waypoints[static_cast<std::size_t>(n)]->beacon = beacon;
}

int Level::waypoint_count() {
  int count = 0;
  for (const Ref<Waypoint>& w : waypoints) count += w ? 1 : 0;
  return count;
}

// ---------------------------------------------------------------- per frame

void Level::updateTerrainTiles() {
  // Each tile first recounts its tracked ships, then runs updateHost only if callUpdate is set.
  for (int col = std::max(tileminx, 0); col <= std::min(tilemaxx, terrainGridSize - 1); ++col)
    for (int row = std::max(tileminy, 0); row <= std::min(tilemaxy, terrainGridSize - 1); ++row) {
      Ref<Terrain> tile = terrainCell(col, row);
      if (!tile) continue;
      tile->recountTrackedShips();
      if (tile->callUpdate) callTerrainScript(*tile, "updateHost");
    }
}

void Level::updateWaypointFlags(std::string& beaconText) {
  for (const Ref<Waypoint>& w : waypoints) {
    if (!w) continue;
    if (w->playerProx > 0) {
      // Player proximity uses a square: playerProx 1 gives a half-width of 128, just the
      // waypoint's tile, and 2 gives 384, a block of three by three tiles. A waypoint with
      // playerProx 0 keeps its previous on value.
      const double reach = (w->playerProx - 1.0) * terrainTileSize + 128;
      int on = 0;
      playerShipList.forEach([&](Entity& ship) {
        if (std::fabs(ship.x - w->x) <= reach && std::fabs(ship.y - w->y) <= reach) on = 1;
      });
      w->on = on;
    }
    // Each beacon adds "[wp]beacon[x]x[y]y" to the shared text.
    if (w->beacon > 0)
      fmt::format_to(std::back_inserter(beaconText), "[wp]{}[x]{}[y]{}", w->beacon, w->x, w->y);
  }
}

// Exposes the map and waypoint arrays as fields, along with these methods, to scripts.
VANTREL_SCRIPT_CLASS(Level, Object) {
  script.field("map", &Level::map);
  script.field("waypoints", &Level::waypoints);
  script.method("loadMap", &Level::loadMap);
  script.method("mapToString", &Level::mapToString);
  script.method("wipeMap", &Level::wipeMap);
  script.method("initTerrain", &Level::initTerrain);
  script.method("createTerrain", &Level::createTerrain);
  script.method("terrain_shipWithin", &Level::terrain_shipWithin);
  script.method("terrain_exists", &Level::terrain_exists);
  script.method("terrain_at", &Level::terrain_at);
  script.method("terrain_at_waypoint", &Level::terrain_at_waypoint);
  script.method("terrain_get", &Level::terrain_get);
  script.method("waypoint_at", &Level::waypoint_at);
  script.method("waypoint_get", &Level::waypoint_get);
  script.method("waypoint_setbeacon", &Level::waypoint_setbeacon);
  script.method("waypoint_count", &Level::waypoint_count);
}

// A single function-local maker, empty until set, which placeMapSpawn tests before each use.
MapShipMaker& mapShipMaker() {
  static MapShipMaker maker;
  return maker;
}
