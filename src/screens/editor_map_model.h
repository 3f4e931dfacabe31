#pragma once
// The map the map editor holds: its half sizes, the terrain tiles and ship
// placements on it, the backdrops switched on and the 64 waypoint slots,
// with the two ways in and out of a ".map" file (openMap and saveMap). Tile
// coordinates count from the map's first column and row, as in the file.

#include <array>
#include <string>
#include <vector>

#include "base/object.h"
#include "screens/editor_icon.h"
#include "stage/map_file.h"

struct EditorWaypoint {
  int used = 0;
  int column = 0, row = 0;
  int beacon = 0;      // 0 invisible, 1 minimap, 2 visible
  int playerProx = 0;  // tiles; 0 = no proximity test
};

struct EditedMap {
  static constexpr int defaultHalfTiles = 10;

  int halfWidth = defaultHalfTiles, halfHeight = defaultHalfTiles;
  std::vector<Ref<Icon>> icons;  // terrain and ship icons, in placing order
  std::vector<std::string> backdrops;
  std::array<EditorWaypoint, mapWaypointSlots> waypoints{};

  // An empty map of the default size.
  void clear();
  int columns() const { return 2 * halfWidth + 1; }
  int rows() const { return 2 * halfHeight + 1; }
  bool onMap(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns() && row < rows();
  }
  // The icon of that class on the tile (the last placed), or null.
  Ref<Icon> iconAt(int column, int row, const std::string& iconClass) const;
  // Changes the half sizes (clamped to 1..49) keeping everything where it
  // stands in the world; what falls off the map is dropped.
  void resize(int newHalfWidth, int newHalfHeight);
  bool hasBackdrop(const std::string& name) const;
  void toggleBackdrop(const std::string& name);

  // The records of the map in the order the editor writes them.
  MapFile toMapFile() const;
  // Takes the records of a read map (terrain and ship icons get their graphic).
  void fromMapFile(const MapFile& map);
};

// The map the editor works on (one for the process).
EditedMap& editedMap();

// The ".map" path of a mission's map; "" when a name is not a plain file name.
std::string editorMapPath(const std::string& mission, const std::string& map);

// Reads mission/map.map into the edited map (logging what it reads); false
// (logged "failed to load map: " + path) when the file cannot be read.
bool openMap(const std::string& mission, const std::string& map);

// Writes the edited map to mission/map.map whole or not at all; false
// (logged) when it could not be written.
bool saveMap(const std::string& mission, const std::string& map);
