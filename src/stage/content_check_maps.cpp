/*
 * Checks every ".map" file in each mission folder: an unreadable or refused file is reported, and
 * each spawn record must name a loaded chassis and a usable behaviour (checked by
 * checkBehaviorNameUse).
 */
#include "stage/content_check_maps.h"

#include <string>

#include "base/files.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/content_check_ai.h"
#include "stage/map_file.h"

namespace {

bool endsWithMap(const std::string& file) {
  // At least one character must come before ".map", so a file named just ".map" is passed over.
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".map") == 0;
}

void checkMap(const std::string& path) {
  const std::string what = "map " + path;
  std::optional<std::string> bytes = readFileBytes(path);
  if (!bytes) {
    noteContentProblem(what + ": cannot be read");
    return;
  }
  MapReadResult read = readMapFile(*bytes);
  if (!read.ok()) {
    noteContentProblem(what + ": " + read.error);
    return;
  }
  for (const MapRecord& record : read.map.records) {
    const MapSpawnRecord* spawn = std::get_if<MapSpawnRecord>(&record);
    if (!spawn) continue;
    if (!findChassis(spawn->shipName))
      noteContentProblem(what + ": a ship of chassis \"" + spawn->shipName +
                         "\", which is not loaded");
    checkBehaviorNameUse(what, spawn->behavior);
  }
}

}  // namespace

void checkMapShips() {
  // The chassis list is loaded only when empty, so findChassis below has data.
  if (chassisList().empty()) loadAllChassis();
  const std::string& missions = dataDirectories.missionSourceDir;
  for (const std::string& mission : listDirectory(missions)) {
    // Only subfolders are walked; loose files in the missions folder are ignored.
    if (!directoryExists(missions + mission)) continue;
    for (const std::string& file : listDirectory(missions + mission + "/"))
      if (endsWithMap(file)) checkMap(missions + mission + "/" + file);
  }
}
