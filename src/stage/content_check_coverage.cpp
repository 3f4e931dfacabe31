/*
 * Gathers every behaviour name a shipped stage can bring into a battle, then reports the
 * catalogue's behaviours that none of them reach. Each mission folder's scripts and maps are
 * walked. Every ship they create, warp in or spawn adds its behaviour and leads on to the gun
 * scripts of its chassis's parts. Those scripts may make ships of their own, and map tiles lead to
 * terrain scripts. One Reach object holds the gathered names and two seen-sets, so each chassis's
 * guns and each script path are walked only once. That also ends any cycle between scripts.
 */
#include "stage/content_check_coverage.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text_format.h"
#include "script/script_calls.h"
#include "script/script_index.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/behaviors.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/content_check_ai.h"
#include "ships/gun.h"
#include "stage/map_file.h"

namespace {

// Walks the shipped content from its stages outward, gathering behaviours.
class Reach {
 public:
  // Lowercased names, read after the walk and looked up against the keys of builtInBehaviors.
  std::set<std::string> behaviors;

  void mission(const std::string& folder) {
    for (const std::string& file : listDirectory(folder)) {
      if (!isSafeFileName(file)) continue;
      if (file.ends_with(".lua"))
        script(folder + file);
      else if (file.ends_with(".map"))
        map(folder + file);
    }
  }

 private:
  // chassisSeen_ keys are lowercased, so two spellings of one chassis follow its guns once.
  // scriptsSeen_ keys are paths exactly as built.
  std::set<std::string> chassisSeen_, scriptsSeen_;

  void behavior(const std::string& name) {
    if (!name.empty()) behaviors.insert(toLowerText(name));
  }

  // A ship of `chassisName` flying `behaviorName` ("" for the chassis's own).
  void ship(const std::string& chassisName, const std::string& behaviorName) {
    Chassis* chassis = findChassis(chassisName);
    if (!chassis) return;
    // The behaviour is recorded on every call, even for a chassis already seen, because each
    // placement may fly a different one. Only the gun walk below is deduplicated.
    behavior(behaviorName.empty() ? chassis->behavior : behaviorName);
    if (!chassisSeen_.insert(toLowerText(chassis->name)).second) return;
    chassis->compList.forEach([&](Component& part) {
      Component* shape = findComponentTemplateIgnoringCase(part.name);
      // The gun comes from the component template matched by name ignoring case, or from the part
      // itself when no template matches. Only weapon slot 0 is read.
      const std::string& gun = shape ? shape->weapon[0] : part.weapon[0];
      if (!gun.empty()) script(dataDirectories.gunSourceDir + bareGunName(gun) + ".lua");
    });
  }

  // The ships a script creates or warps in, and the behaviours it writes.
  void script(const std::string& path) {
    // The path is marked seen before the existence check and the read. A missing file is tried
    // only once, and the recursion through ship() and script() ends.
    if (!scriptsSeen_.insert(path).second || !fileExists(path)) return;
    std::string source = readScriptText(path);
    for (const ScriptCall& call : findScriptCalls(source)) {
      // Only these two calls make ships. A warpShip adds the Warp chassis flying "warp" unless its
      // seventh written argument is a plain literal of digits, spaces and minus signs that parses
      // to 0 or less. For example, "0" adds nothing, while "2", a variable or an absent argument
      // adds the carrier.
      if (call.name != "createShip" && call.name != "warpShip") continue;
      // A warp-in with a delay comes inside a carrier flying "warp".
      if (call.name == "warpShip" &&
          !(call.written.size() > 6 && parseIntText(call.written[6]) <= 0 &&
            call.written[6].find_first_not_of(" -0123456789") == std::string::npos))
        ship("Warp", "warp");
      // Argument 0 must be a string literal; otherwise the chassis cannot be known and the call
      // adds nothing. Argument 5, when literal, is the behaviour.
      if (call.strings.empty() || !call.strings[0]) continue;
      if (call.strings.size() > 5 && call.strings[5])
        ship(*call.strings[0], *call.strings[5]);
      else
        ship(*call.strings[0], std::string());  // a name built at run time: the chassis at least
    }
    // Behaviour names the script writes outside these calls count as reached too.
    for (const std::string& name : behaviorNamesInScript(source)) behavior(name);
  }

  void map(const std::string& path) {
    // The read is limited to 16 × 1024 × 1024 bytes, and an unreadable map adds nothing.
    std::optional<std::string> bytes = readFileBytes(path, 16u * 1024u * 1024u);
    if (!bytes) return;
    // Read errors are not checked here; whatever records came out are used.
    MapReadResult read = readMapFile(*bytes);
    bool spawners = false;
    for (const MapRecord& record : read.map.records) {
      if (auto* tile = std::get_if<MapTerrainRecord>(&record)) {
        terrain(tile->name);
      } else if (auto* spawn = std::get_if<MapSpawnRecord>(&record)) {
        ship(spawn->shipName, spawn->behavior);
        // Any spawn record whose spawnmode is not 2 makes the "respawn" terrain script reachable
        // (followed after the loop).
        spawners = spawners || spawn->spawnmode != 2;
      }
    }
    if (spawners) terrain("respawn");
  }

  void terrain(const std::string& name) {
    // A tile name is followed only when the whole built file name passes isSafeFileName.
    if (isSafeFileName("terrain_" + name + ".lua"))
      script(dataDirectories.terrainSourceDir + "terrain_" + name + ".lua");
  }
};

}  // namespace

std::vector<std::string> behaviorsNoStageReaches() {
  // The catalogues are loaded only when empty, so the lookups in ship() have data.
  if (componentTemplates().empty()) loadAllComponents();
  if (chassisList().empty()) loadAllChassis();
  Reach reach;
  const std::string& missions = dataDirectories.missionSourceDir;
  // Entries starting with '.' and entries that are not directories are skipped. The trailing slash
  // is added because mission() joins folder and file directly.
  for (const std::string& entry : listDirectory(missions))
    if (!entry.empty() && entry[0] != '.' && isSafeFileName(entry) &&
        directoryExists(missions + entry))
      reach.mission(missions + entry + "/");
  std::set<std::string> missing;
  // "player" is never reported. The std::set orders the result by plain string comparison.
  for (const auto& entry : builtInBehaviors())
    if (entry.first != "player" && !reach.behaviors.count(entry.first)) missing.insert(entry.first);
  return {missing.begin(), missing.end()};
}

void checkBehaviorCoverage() {
  for (const std::string& name : behaviorsNoStageReaches())
    noteContentWarning("behaviour \"" + name + "\" is in no shipped stage");
}

void addBehaviorCoverageCheck() {
  addContentCheck({"behaviour coverage", &checkBehaviorCoverage});
}
