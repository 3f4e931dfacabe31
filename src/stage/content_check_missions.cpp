/*
 * Checks the shipped missions and terrain scripts: every script must compile and define its
 * required entry functions, and every name a script call, map record or quoted media string hands
 * to the game must resolve to a loaded chassis or component or to an existing data file. The
 * namedArguments table says which argument of which call holds which kind of name.
 * MissionChecker::checkName turns each kind into one lookup and reports misses through
 * noteContentProblem. One checker serves each mission folder, and checkMission must set campaign_
 * before any file is checked, since that flag exempts the generated battle map and setup script.
 * Terrain scripts share a checker with an empty mission name.
 */
#include "stage/content_check_missions.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/text_format.h"
#include "script/lua_script.h"
#include "script/script_calls.h"
#include "script/script_index.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/behaviors.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "stage/map_file.h"

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
  // Matching is case-sensitive, and an empty tail always matches.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool resolves(const std::string& folder, const std::string& file) {
  // When dataPath yields no path for the pair, the name counts as missing.
  std::optional<std::string> path = dataPath(folder, file);
  return path && fileExists(*path);
}

// What a string argument of a call names.
enum class NameKind {
  chassis,
  config,  // needs the chassis in argument 0
  behavior,
  item,
  effect,
  sound,
  spriteImage,  // the folder comes from argument 5 (0 ships, 1 effects)
  effectImage,
  icon,
  map,
  helperScript,
  stageScript,
  portrait,
  component,
  terrain,
};

// One row of the table. argument is a zero-based index into the call's string arguments, and one
// call may match several rows.
struct NamedArgument {
  const char* call;
  int argument;
  NameKind kind;
};

// The calls of stage, mission and terrain scripts that take names, and which
// argument holds the name. The behaviours given to createShip are followed by
// the AI check, which reads every script that makes ships.
constexpr NamedArgument namedArguments[] = {
    {"createShip", 0, NameKind::chassis},
    {"createShip", 1, NameKind::config},
    {"warpShip", 0, NameKind::chassis},
    {"warpShip", 1, NameKind::config},
    {"warpShip", 5, NameKind::behavior},
    {"setPlayerShips", 0, NameKind::chassis},
    {"setPlayerShips", 1, NameKind::config},
    {"addBaseDeployableShips", 0, NameKind::chassis},
    {"addBaseDeployableShips", 1, NameKind::config},
    {"addMissionDeployableShips", 0, NameKind::chassis},
    {"addMissionDeployableShips", 1, NameKind::config},
    {"addDeployableShip", 0, NameKind::chassis},
    {"addDeployableShip", 1, NameKind::config},
    {"create_item", 0, NameKind::item},
    {"createEmitter", 0, NameKind::effect},
    {"createSprite", 0, NameKind::spriteImage},
    {"setBackdropName", 1, NameKind::effectImage},
    {"sfx", 0, NameKind::sound},
    {"setMusic", 0, NameKind::sound},
    {"loadMap", 0, NameKind::map},
    {"callLuaFile", 0, NameKind::helperScript},
    {"play", 0, NameKind::stageScript},
    {"setBattlePlayable", 0, NameKind::stageScript},
    {"setBattleUnlockable", 0, NameKind::stageScript},
    {"setPlayable", 0, NameKind::helperScript},
    {"setUnlockable", 0, NameKind::helperScript},
    {"setHidden", 0, NameKind::helperScript},
    {"setBattlePlayable", 1, NameKind::icon},
    {"setBattleUnlockable", 1, NameKind::icon},
    {"setPlayable", 1, NameKind::icon},
    {"setUnlockable", 1, NameKind::icon},
    {"setHidden", 1, NameKind::icon},
    {"addPlaythrough", 0, NameKind::icon},
    {"newMessage", 1, NameKind::portrait},
    {"addMessageToGroup", 1, NameKind::portrait},
    {"addComponent", 0, NameKind::component},
    {"createTerrain", 0, NameKind::terrain},
};

// mission_ is the folder's name and prefixes mission-specific ship configurations. folder_ ends
// with '/' and is where maps and helper scripts resolve.
class MissionChecker {
 public:
  MissionChecker(std::string mission, std::string folder)
      : mission_(std::move(mission)), folder_(std::move(folder)) {}

  // Checks one name; `what` says where it was used.
  void checkName(const std::string& what, NameKind kind, const std::string& name,
                 const std::string& chassis = "", int spriteFolder = 1) {
    const DataDirectories& d = dataDirectories;
    auto missing = [&](const std::string& described) {
      noteContentProblem(what + ": " + described + " does not exist");
    };
    switch (kind) {
      case NameKind::chassis:
        // Empty names are allowed.
        if (!name.empty() && !findChassis(name)) missing("chassis \"" + name + "\"");
        break;
      case NameKind::config: {
        // A missing chassis is reported once, as a chassis.
        if (name.empty() || equalsIgnoringCase(name, "null") || !findChassis(chassis)) break;
        // For example, chassis "Frigate" with configuration "heavy" gives "_frigate_heavy.ship".
        // Only the chassis is lowercased.
        std::string stem = "_" + toLowerText(chassis) + "_" + name + ".ship";
        // The mission's own file is tried first, then the "base" one. With an empty mission_ only
        // "base" is tried, and the report names the first path looked for.
        if ((mission_.empty() || !resolves(d.configSourceDir, mission_ + stem)) &&
            !resolves(d.configSourceDir, "base" + stem))
          missing("ship configuration \"" + name + "\" of " + chassis + " (" + d.configSourceDir +
                  (mission_.empty() ? "base" : mission_) + stem + ")");
        break;
      }
      case NameKind::behavior:
        // Built-in names match lowercased; an AI script is looked up by the name as written.
        if (!name.empty() && !builtInBehaviors().count(toLowerText(name)) &&
            !resolves(d.aiSourceDir, name + ".lua"))
          missing("behaviour \"" + name + "\" (neither built in nor " + d.aiSourceDir + name +
                  ".lua)");
        break;
      case NameKind::item:
        // "point" in any case needs no script. Item file names are lowercased.
        if (!equalsIgnoringCase(name, "point") &&
            !resolves(d.itemSourceDir, toLowerText(name) + ".lua"))
          missing("item script " + d.itemSourceDir + toLowerText(name) + ".lua");
        break;
      case NameKind::effect:
        if (!resolves(d.effectSourceDir, name + ".lua"))
          missing("effect script " + d.effectSourceDir + name + ".lua");
        break;
      case NameKind::sound:
        if (!resolves(d.sfxDir, name)) missing("sound " + d.sfxDir + name);
        break;
      case NameKind::spriteImage: {
        // spriteFolder 0 means the ship image folder; anything else means the effects folder.
        const std::string& dir = spriteFolder == 0 ? d.shipGfxDir : d.effectGfxDir;
        if (!resolves(dir, name)) missing("image " + dir + name);
        break;
      }
      case NameKind::effectImage:
        if (!resolves(d.effectGfxDir, name)) missing("image " + d.effectGfxDir + name);
        break;
      case NameKind::icon:
        if (!name.empty() && !resolves(d.hudGfxDir, name)) missing("icon " + d.hudGfxDir + name);
        break;
      case NameKind::map:
        if (campaign_ && name == "galaxy_battle") break;  // written before each campaign battle
        if (!resolves(folder_, name + ".map")) missing("map " + folder_ + name + ".map");
        break;
      case NameKind::helperScript:
      case NameKind::stageScript:
        if (campaign_ && name == "galaxy_battle_setup") break;  // written with the map
        if (!resolves(folder_, name + ".lua")) missing("script " + folder_ + name + ".lua");
        break;
      case NameKind::portrait:
        // Portraits are "char_<name>.png", so "pilot" needs char_pilot.png. An empty name is
        // allowed.
        if (!name.empty() && !resolves(d.hudGfxDir, "char_" + name + ".png"))
          missing("portrait " + d.hudGfxDir + "char_" + name + ".png");
        break;
      case NameKind::component:
        if (!findComponentTemplate(name)) missing("component \"" + name + "\"");
        break;
      case NameKind::terrain:
        if (!resolves(d.terrainSourceDir, "terrain_" + name + ".lua"))
          missing("terrain script " + d.terrainSourceDir + "terrain_" + name + ".lua");
        break;
    }
  }

  // Compiles a script and checks every name it hands to the game.
  void checkScript(const std::string& path, std::initializer_list<const char*> functions) {
    const std::string what = "script " + path;
    std::string source = readScriptText(path);
    // If Create yields nothing, only the compile failure is reported and no names in the script
    // are checked.
    if (!TLuaClass::Create(source, path)) {
      noteContentProblem(what + ": does not compile");
      return;
    }
    // A required function counts only when the exact text "function <name>(" occurs in the source.
    for (const char* function : functions)
      if (source.find(std::string("function ") + function + "(") == std::string::npos)
        noteContentProblem(what + ": no function " + function);
    // The names already checked here are skipped by the media scan below, so a missing file is not
    // reported twice.
    std::vector<std::string> checked;  // names already checked as a call's argument
    for (const ScriptCall& call : findScriptCalls(source))
      for (const NamedArgument& named : namedArguments) {
        if (call.name != named.call) continue;
        std::size_t index = static_cast<std::size_t>(named.argument);
        if (index >= call.strings.size() || !call.strings[index]) continue;
        // The chassis always comes from argument 0 and is used by the config rows. It is empty
        // when that argument is not a literal.
        std::string chassis =
            !call.strings.empty() && call.strings[0] ? *call.strings[0] : std::string();
        int spriteFolder = 1;
        // Only a written argument 5 of exactly "0" selects the ship folder. The value is passed
        // for every row, but only spriteImage reads it.
        if (call.written.size() > 5) spriteFolder = call.written[5] == "0" ? 0 : 1;
        checkName(what + ": " + call.name, named.kind, *call.strings[index], chassis, spriteFolder);
        checked.push_back(*call.strings[index]);
      }
    const DataDirectories& d = dataDirectories;
    // Any other quoted media name: a ".png" may live in any of the three image folders, and
    // anything else must be a sound.
    for (const std::string& file : quotedMediaNames(source)) {
      if (std::find(checked.begin(), checked.end(), file) != checked.end()) continue;
      bool found = endsWith(file, ".png")
                       ? resolves(d.effectGfxDir, file) || resolves(d.hudGfxDir, file) ||
                             resolves(d.shipGfxDir, file)
                       : resolves(d.sfxDir, file);
      if (!found) noteContentProblem(what + ": file " + file + " does not exist in the game");
    }
  }

  // Reads a map whole and checks every name its records use.
  void checkMap(const std::string& path) {
    const std::string what = "map " + path;
    // The read is limited to 16 × 1024 × 1024 bytes.
    std::optional<std::string> bytes = readFileBytes(path, 16u * 1024u * 1024u);
    if (!bytes) {
      noteContentProblem(what + ": cannot be read");
      return;
    }
    MapReadResult read = readMapFile(*bytes);
    if (!read.ok()) {
      noteContentProblem(what + ": refused by the map reader: " + read.error);
      return;
    }
    // The parsed map is written back, and any byte difference from the file is reported.
    if (writeMapFile(read.map) != *bytes)
      noteContentProblem(what + ": the map reader skipped part of it (see the log)");
    bool spawners = false;
    for (const MapRecord& record : read.map.records) {
      if (auto* tile = std::get_if<MapTerrainRecord>(&record)) {
        checkName(what, NameKind::terrain, tile->name);
      } else if (auto* spawn = std::get_if<MapSpawnRecord>(&record)) {
        checkName(what, NameKind::chassis, spawn->shipName);
        // The configuration is checked against the spawn's chassis. A missing chassis was already
        // reported by the line above, and checkName skips the configuration then.
        checkName(what, NameKind::config, spawn->config, spawn->shipName);
        checkName(what, NameKind::behavior, spawn->behavior);
        // Any spawn record whose spawnmode is not 2 requires the "respawn" terrain script, checked
        // after the loop.
        spawners = spawners || spawn->spawnmode != 2;
      } else if (auto* backdrop = std::get_if<MapBackdropRecord>(&record)) {
        if (!resolves(dataDirectories.terrainSourceDir, "backdrop_" + backdrop->name + ".lua"))
          noteContentProblem(what + ": backdrop script " + dataDirectories.terrainSourceDir +
                             "backdrop_" + backdrop->name + ".lua does not exist");
      }
    }
    if (spawners) checkName(what, NameKind::terrain, "respawn");
  }

  void checkMission() {
    const std::string missionScript = folder_ + mission_ + ".lua";
    // The mission script is named after its folder.
    if (!fileExists(missionScript))
      noteContentProblem("mission \"" + mission_ + "\": no mission script " + missionScript);
    // A campaign (a mission with starmap scripts) has its battle map and setup
    // script written by the starmap before every battle.
    for (const std::string& file : listDirectory(folder_))
      if (endsWith(file, ".lua") &&
          readScriptText(folder_ + file).find("function starnode_setup(") != std::string::npos)
        campaign_ = true;
    // This pass runs only after the campaign scan above has gone through every file, because
    // campaign_ exempts names in files listed before the starmap script too.
    for (const std::string& file : listDirectory(folder_)) {
      // Unsafe names are reported and never joined into a path.
      if (!isSafeFileName(file)) {
        noteContentProblem("mission \"" + mission_ + "\": file \"" + file +
                           "\" is not a plain file name");
        continue;
      }
      // Only the mission script has required functions. Other ".lua" files need none, and files
      // that are neither scripts nor maps are ignored.
      if (file == mission_ + ".lua")
        checkScript(folder_ + file, {"metameta", "setupfactions", "meta"});
      else if (endsWith(file, ".lua"))
        checkScript(folder_ + file, {});
      else if (endsWith(file, ".map"))
        checkMap(folder_ + file);
    }
  }

 private:
  std::string mission_;
  std::string folder_;
  // Set by checkMission, read by checkName for the map and script exemptions.
  bool campaign_ = false;
};

}  // namespace

void checkMissionContent() {
  if (componentTemplates().empty()) loadAllComponents();
  if (chassisList().empty()) loadAllChassis();
  const std::string& missions = dataDirectories.missionSourceDir;
  // A missing missions folder ends the whole check, terrain scripts included.
  if (!directoryExists(missions)) {
    noteContentProblem("the mission folder " + missions + " does not exist");
    return;
  }
  for (const std::string& entry : listDirectory(missions)) {
    // Entries starting with '.' and non-directories are skipped silently. Unsafe directory names
    // are reported below.
    if (entry.empty() || entry[0] == '.' || !directoryExists(missions + entry)) continue;
    if (!isSafeFileName(entry)) {
      noteContentProblem("mission folder \"" + entry + "\" is not a plain file name");
      continue;
    }
    // A fresh checker for each mission keeps one mission's campaign_ from reaching another.
    MissionChecker(entry, missions + entry + "/").checkMission();
  }
  const std::string& terrain = dataDirectories.terrainSourceDir;
  // With an empty mission name, configurations resolve only under "base". Maps and helper scripts
  // resolve in the terrain folder, and campaign_ stays false.
  MissionChecker terrainChecker("", terrain);
  for (const std::string& file : listDirectory(terrain)) {
    if (!endsWith(file, ".lua")) continue;
    // rfind with position 0 is a prefix test. Both kinds must define initHost, any other ".lua"
    // name is reported, and non-script files are ignored.
    if (file.rfind("terrain_", 0) == 0)
      terrainChecker.checkScript(terrain + file, {"initHost"});
    else if (file.rfind("backdrop_", 0) == 0)
      terrainChecker.checkScript(terrain + file, {"initHost"});
    else
      noteContentProblem("script " + terrain + file +
                         ": terrain scripts are named terrain_<name>.lua or backdrop_<name>.lua");
  }
}

void addMissionContentChecks() {
  // Registers the check as "missions and maps".
  addContentCheck({"missions and maps", &checkMissionContent});
}
