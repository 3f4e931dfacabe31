/*
 * Holds the single edited map behind editedMap() and converts it to and from MapFile records.
 * openMap reads and parses a mission's .map file into it, clearing it on any failure. saveMap
 * writes it back through toMapFile. Between the two, the editor screen edits its icons, backdrop
 * names and 64 waypoint slots. Sizes are half sizes in tiles, and resizing keeps the content fixed
 * relative to the map's centre.
 */
#include "screens/editor_map_model.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "shell/data_directories.h"

namespace {

constexpr int mostSpawnCount = 255;

std::string text(int value) {
  return std::to_string(value);
}

}  // namespace

void EditedMap::clear() {
  halfWidth = halfHeight = defaultHalfTiles;
  icons.clear();
  backdrops.clear();
  waypoints = {};
}

// Searches from the newest icon backward, so when icons share a tile and class, the one added last
// is found.
Ref<Icon> EditedMap::iconAt(int column, int row, const std::string& iconClass) const {
  for (auto it = icons.rbegin(); it != icons.rend(); ++it)
    if ((*it)->x == column && (*it)->y == row && (*it)->iconClass == iconClass) return *it;
  return nullptr;
}

// Moves everything by the change in half size so it keeps its place relative to the centre. For
// example, half width 10 to 12 moves an icon at column 0 to column 2. Icons and used waypoints
// that end up off the map are dropped.
void EditedMap::resize(int newHalfWidth, int newHalfHeight) {
  newHalfWidth = std::clamp(newHalfWidth, 1, maxMapHalfTiles);
  newHalfHeight = std::clamp(newHalfHeight, 1, maxMapHalfTiles);
  int dx = newHalfWidth - halfWidth, dy = newHalfHeight - halfHeight;
  halfWidth = newHalfWidth;
  halfHeight = newHalfHeight;
  for (const Ref<Icon>& icon : icons) {
    icon->x += dx;
    icon->y += dy;
  }
  std::erase_if(icons, [this](const Ref<Icon>& icon) { return !onMap(icon->x, icon->y); });
  for (EditorWaypoint& point : waypoints) {
    point.column += dx;
    point.row += dy;
    if (point.used && !onMap(point.column, point.row)) point = {};
  }
}

bool EditedMap::hasBackdrop(const std::string& name) const {
  return std::find(backdrops.begin(), backdrops.end(), name) != backdrops.end();
}

void EditedMap::toggleBackdrop(const std::string& name) {
  if (hasBackdrop(name))
    std::erase(backdrops, name);
  else
    backdrops.push_back(name);
}

// Clamps each spawn value into its record range, so the spawn count ends at 255 and the faction at
// 7. Icons off the map are skipped.
MapFile EditedMap::toMapFile() const {
  MapFile map;
  map.setSize(halfWidth, halfHeight);
  for (const Ref<Icon>& icon : icons) {
    if (!onMap(icon->x, icon->y)) continue;
    if (!icon->isShip()) {
      map.addTerrain(icon->x, icon->y, icon->name);
      continue;
    }
    MapSpawnRecord spawn;
    spawn.state = std::clamp(icon->state, 0, 1);
    spawn.spawnmode = std::clamp(icon->spawn, 0, 2);
    spawn.spawndelay = std::max(0, icon->spawndelay);
    spawn.count = std::clamp(icon->num, 0, mostSpawnCount);
    spawn.faction = std::clamp(icon->faction, 0, 7);
    spawn.group = std::clamp(icon->group, 0, 255);
    spawn.trigger = std::clamp(icon->trigger, 0, 255);
    spawn.behavior = icon->behavior;
    spawn.config = icon->config;
    spawn.column = icon->x;
    spawn.row = icon->y;
    spawn.shipName = icon->name;
    map.addSpawn(spawn);
  }
  for (const std::string& name : backdrops) map.addBackdrop(name);
  for (int index = 0; index < mapWaypointSlots; ++index) {
    const EditorWaypoint& point = waypoints[static_cast<std::size_t>(index)];
    if (point.used)
      map.addWaypoint(index, point.column, point.row, std::clamp(point.beacon, 0, 2),
                      std::clamp(point.playerProx, 0, 255));
  }
  return map;
}

// Records are applied in file order, so a later size record overrides an earlier one. A backdrop
// named twice is kept once. A waypoint record's index selects the slot directly.
void EditedMap::fromMapFile(const MapFile& map) {
  clear();
  for (const MapRecord& record : map.records) {
    if (const auto* size = std::get_if<MapSizeRecord>(&record)) {
      (size->axis == 'x' ? halfWidth : halfHeight) = size->halfTiles;
      printLog(std::string("loaded map ") + (size->axis == 'x' ? "width " : "height ") +
               text(size->halfTiles) + " : " + text(size->halfTiles * 256));
    } else if (const auto* tile = std::get_if<MapTerrainRecord>(&record)) {
      printLog("loading terrain " + tile->name + " at " + text(tile->column) + "," +
               text(tile->row));
      icons.push_back(makeTerrainIcon(tile->name, tile->column, tile->row));
    } else if (const auto* spawn = std::get_if<MapSpawnRecord>(&record)) {
      printLog("loading entity " + spawn->shipName + " : " + spawn->config + " at " +
               text(spawn->column) + "," + text(spawn->row));
      Ref<Icon> icon = makeShipIcon(spawn->shipName, spawn->config, spawn->column, spawn->row);
      icon->state = spawn->state;
      icon->spawn = spawn->spawnmode;
      icon->spawndelay = spawn->spawndelay;
      icon->num = spawn->count;
      icon->faction = spawn->faction;
      icon->group = spawn->group;
      icon->trigger = spawn->trigger;
      icon->behavior = spawn->behavior;
      icons.push_back(icon);
    } else if (const auto* backdrop = std::get_if<MapBackdropRecord>(&record)) {
      printLog("read backdrop " + backdrop->name);
      if (!hasBackdrop(backdrop->name)) backdrops.push_back(backdrop->name);
    } else if (const auto* point = std::get_if<MapWaypointRecord>(&record)) {
      printLog("loading waypoint " + text(point->index) + " at " + text(point->column) + "," +
               text(point->row) + " beacon " + text(point->beacon) + " proximity " +
               text(point->playerProx));
      waypoints[static_cast<std::size_t>(point->index)] = {1, point->column, point->row,
                                                           point->beacon, point->playerProx};
    }
  }
}

// A function-local static, so the editor screen and openMap/saveMap share one map, created on
// first use.
EditedMap& editedMap() {
  static EditedMap map;
  return map;
}

std::string editorMapPath(const std::string& mission, const std::string& map) {
  // An empty path is returned when either name fails isSafeFileName. openMap and saveMap both
  // treat an empty path as failure.
  if (!isSafeFileName(mission) || !isSafeFileName(map)) return "";
  return dataDirectories.missionSourceDir + mission + "/" + map + ".map";
}

bool openMap(const std::string& mission, const std::string& map) {
  std::string path = editorMapPath(mission, map);
  printLog("EDITOR OPENING MAP:");
  printLog(path);
  std::optional<std::string> bytes =
      path.empty() || !fileExists(path) ? std::nullopt : readFileBytes(path);
  MapReadResult read = bytes ? readMapFile(*bytes) : MapReadResult{};
  // A missing file, a read failure and a parse failure all leave the editor with a cleared map.
  if (!bytes || !read.ok()) {
    printLog("failed to load map: " + path);
    editedMap().clear();
    return false;
  }
  editedMap().fromMapFile(read.map);
  return true;
}

bool saveMap(const std::string& mission, const std::string& map) {
  std::string path = editorMapPath(mission, map);
  printLog("EDITOR SAVING MAP:");
  printLog(path);
  // Returns false without writing when the path is empty; otherwise the result is saveMapFile's
  // result.
  if (path.empty()) return false;
  return saveMapFile(path, editedMap().toMapFile());
}
