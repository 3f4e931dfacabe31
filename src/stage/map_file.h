#pragma once
// The binary ".map" file that lays out a stage: its size in tiles, terrain
// tiles, ship placements and spawners, backdrop scripts and waypoints, as a
// run of one-byte-keyed records with no header. This is the file's own
// reader and writer; the stage turns the records into tiles, waypoints and
// spawners (stage/stage_map.h). The reader checks every value before anyone
// can index with it: a record that does not fit the map is skipped with a log
// line, and a file that cannot make a stage at all is refused.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The largest half size of a map in tiles: the stage's tile array is 100 x 100
// with column and row 50 at the centre.
constexpr int maxMapHalfTiles = 49;
// Waypoint slots of a stage.
constexpr int mapWaypointSlots = 64;
// The longest name a "line" field may hold.
constexpr std::size_t maxMapLineLength = 255;

// "x" / "y": the map's half width or half height in tiles.
struct MapSizeRecord {
  char axis = 'x';  // 'x' or 'y'
  int halfTiles = 0;
};

// "t": a terrain tile; column and row count from the map's first column/row.
struct MapTerrainRecord {
  int column = 0;
  int row = 0;
  std::string name;
};

// "e": a ship placed at once (spawnmode 2) or a spawner (any other spawnmode).
struct MapSpawnRecord {
  int state = 0;
  int spawnmode = 0;
  std::int32_t spawndelay = 0;
  int count = 0;
  int faction = 0;
  int group = 0;
  int trigger = 0;
  std::string behavior;
  std::string config;
  int column = 0;
  int row = 0;
  std::string shipName;
};

// "b": a backdrop script, "backdrop_" + name + ".lua".
struct MapBackdropRecord {
  std::string name;
};

// "w": waypoint slot `index` at a tile centre.
struct MapWaypointRecord {
  int index = 0;
  int column = 0;
  int row = 0;
  int beacon = 0;
  int playerProx = 0;
};

using MapRecord = std::variant<MapSizeRecord, MapTerrainRecord, MapSpawnRecord, MapBackdropRecord,
                               MapWaypointRecord>;

// A map file as its records, in file order (the order matters: coordinates use
// the half sizes read so far, and tiles placed later shunt earlier ones).
struct MapFile {
  std::vector<MapRecord> records;

  // Appends records in the order the map editor writes them: sizes first,
  // then tiles and ships, then backdrops, then waypoints in index order.
  void setSize(int halfWidth, int halfHeight);
  void addTerrain(int column, int row, std::string name);
  void addSpawn(MapSpawnRecord spawn);
  void addBackdrop(std::string name);
  void addWaypoint(int index, int column, int row, int beacon, int playerProx);
};

// What reading a map gave: the usable records, or the reason the file was refused.
struct MapReadResult {
  MapFile map;
  std::string error;  // empty when the map is usable
  bool ok() const { return error.empty(); }
};

// Reads the bytes of a ".map" file. Unknown key bytes are skipped; a record
// that breaks the map's ranges or names an unsafe file is skipped with a log
// line; a file that ends inside a record stops there (logged). The file is
// refused (error set) when a half size is above 49 or it never gives both.
MapReadResult readMapFile(std::string_view bytes);

// The bytes of a ".map" file holding exactly these records, as the reader
// reads them back. Empty with `error` set when a record cannot be written
// (a string longer than the format holds, a line with a line break inside,
// a number out of its byte).
std::string writeMapFile(const MapFile& map, std::string* error = nullptr);

// Writes the map file whole or not at all; false (and a log line) on failure.
bool saveMapFile(const std::string& path, const MapFile& map);
