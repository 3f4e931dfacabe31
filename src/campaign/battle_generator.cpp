/*
 * Builds a battle's map and setup script from one starmap node. init takes the mission, events,
 * waves and messages and fixes three paths inside an existing mission folder. generate then
 * numbers the waves into groups by delay, reads settings from the events whose selectable is 0,
 * and writes the map and then the setup script. Each step records its first error through fail,
 * and generate writes nothing once failure is set, so init must run first.
 */
#include "campaign/battle_generator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/lua_string_literal.h"
#include "base/text_format.h"
#include "campaign/hud_starnode.h"
#include "campaign/mob_wave.h"
#include "platform/clock.h"
#include "script/script_class.h"
#include "shell/data_directories.h"
#include "stage/map_file.h"

VANTREL_SCRIPT_CLASS(BattleGenerator, Object) {
  script.field("missionName", &BattleGenerator::missionName);
  script.field("battleScript", &BattleGenerator::battleScript);
  script.readOnlyField("mapFileName", &BattleGenerator::mapFileName);
  script.readOnlyField("scriptFileName", &BattleGenerator::scriptFileName);
  script.readOnlyField("setupFileName", &BattleGenerator::setupFileName);
  script.field("waveList", &BattleGenerator::waveList);
  script.field("eventList", &BattleGenerator::eventList);
  script.field("messageLists", &BattleGenerator::messageLists);
  script.field("music", &BattleGenerator::music);
  script.field("bossNameList", &BattleGenerator::bossNameList);
  script.field("bossFriendly", &BattleGenerator::bossFriendly);
  script.field("multiplierBonus", &BattleGenerator::multiplierBonus);
  script.field("spawnCountMod", &BattleGenerator::spawnCountMod);
  script.field("gatex", &BattleGenerator::gatex);
  script.field("gatey", &BattleGenerator::gatey);
  script.field("wid", &BattleGenerator::wid);
  script.field("het", &BattleGenerator::het);
  script.method("init", &BattleGenerator::init);
  script.method("generate", &BattleGenerator::generate);
}

namespace {

// The battle map's half size in tiles, and its centre tile.
constexpr int battleHalfTiles = 8;
constexpr int setupWriteAttempts = 10;
constexpr int setupRetryMs = 20;

// An event name as kind and value: "boss_tyrant" is kind "boss", value
// "tyrant"; a name without a prefix of two letters or more is its own kind.
struct EventParts {
  std::string kind;
  std::string value;
};

// The name is lowercased first, so kind and value are both lower case, and the prefix needs two
// letters or more. So "boss_tyrant" gives {"boss", "tyrant"}, "x_5" (cut 1) gives {"5", "5"} and
// "music" gives {"music", "music"}.
EventParts splitEventName(const std::string& name) {
  std::string lower = toLowerText(name);
  std::size_t cut = lower.find('_');
  if (cut != std::string::npos && cut > 1) return {lower.substr(0, cut), lower.substr(cut + 1)};
  std::string value = cut == std::string::npos ? lower : lower.substr(cut + 1);
  return {value, value};
}

// Whether the terrain folder holds "<name>.lua" (any case).
bool terrainScriptExists(const std::vector<std::string>& files, const std::string& name) {
  return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
    // The length test rejects names of another length before the case-blind comparison.
    return file.size() == name.size() + 4 && equalsIgnoringCase(file, name + ".lua");
  });
}

int heldToByte(int value, const std::string& what) {
  // Logs only when the value had to move, so 300 becomes 255 and -4 becomes 0.
  int held = std::clamp(value, 0, 255);
  if (held != value)
    printLog(what + " " + std::to_string(value) + " held to " + std::to_string(held));
  return held;
}

}  // namespace

BattleGenerator::BattleGenerator() = default;
BattleGenerator::~BattleGenerator() = default;

void BattleGenerator::fail(const std::string& problem) {
  printLog(problem);
  // Only the first problem is kept, so failure names the earliest step that went wrong while every
  // problem still reaches the log.
  if (failure.empty()) failure = problem;
}

void BattleGenerator::init(const std::string& mission, RefList<Event>& events,
                           RefList<MobWave>& waves,
                           std::array<std::list<std::string>, battleMessageGroups>& messages) {
  missionName = mission;
  printLog("BATTLESCRITP " + battleScript);
  eventList.clear();
  // Events are added as Refs to the caller's objects, while each wave goes through copyWave before
  // it is stored.
  events.forEach([&](Event& event) { eventList.addLast(Ref<Event>(&event)); });
  waveList.clear();
  waves.forEach([&](MobWave& wave) { waveList.addLast(copyWave(wave)); });
  messageLists = messages;
  // The paths are cleared first so that a refused init leaves none from an earlier init behind.
  mapFileName.clear();
  scriptFileName.clear();
  setupFileName.clear();
  // The files go into an existing mission folder only, under fixed names.
  if (!isSafeFileName(mission) || !directoryExists(dataDirectories.missionSourceDir + mission)) {
    fail("refused battle files for mission " + mission + ": no such mission folder");
    return;
  }
  if (!isSafeFileName(battleScript + ".lua")) {
    fail("refused battle script " + battleScript + ": not a plain script name");
    return;
  }
  const std::string folder = dataDirectories.missionSourceDir + mission + "/";
  mapFileName = folder + "galaxy_battle" + ".map";
  scriptFileName = folder + battleScript + ".lua";
  setupFileName = folder + "galaxy_battle" + "_setup.lua";
}

int BattleGenerator::generate() {
  // An empty setup path with no failure means init never ran; in either case a set failure stops
  // generate before any file is touched.
  if (setupFileName.empty() && failure.empty()) fail("battle files asked for before init");
  if (!failure.empty()) return 0;
  // 1. The map is 8 x 8 tiles each way.
  wid = het = battleHalfTiles;
  // 2. The waves in order of their delay, numbered into groups.
  int groups = groupWaves();
  // 3. The battle parameters among the events.
  readEvents();
  // 4. to 7. The map, then the setup script.
  if (!writeMap() || !writeSetup(groups)) return 0;
  return 1;
}

int BattleGenerator::groupWaves() {
  std::vector<Ref<MobWave>> waves;
  waveList.forEach([&](MobWave& wave) { waves.push_back(Ref<MobWave>(&wave)); });
  // MobWave::Compare gives the order, and stable_sort keeps waves that compare equal in their list
  // order.
  std::stable_sort(waves.begin(), waves.end(), [](const Ref<MobWave>& a, const Ref<MobWave>& b) {
    return a->Compare(b.get()) < 0;
  });
  waveList.clear();
  int group = 0;
  int previousDelay = 0;
  for (const Ref<MobWave>& wave : waves) {
    waveList.addLast(wave);
    // The first wave always opens group 1, and a new group opens each time the delay rises above
    // the previous wave's. Delays 0, 0, 5, 5, 9 give groups 1, 1, 2, 2, 3 and a return of 3; an
    // empty list returns 0.
    if (group == 0 || wave->spawndelay > previousDelay) {
      ++group;
      printLog("group " + std::to_string(group) + " : " + std::to_string(wave->spawndelay));
    }
    previousDelay = wave->spawndelay;
    wave->group = group;
    printLog("   " + wave->name);
  }
  return group;
}

void BattleGenerator::readEvents() {
  printLog("EVENTS:");
  eventList.forEach([&](Event& event) {
    // Only events whose selectable is 0 carry battle settings; the others are skipped here and
    // again in writeMap.
    if (event.selectable != 0) return;
    printLog("   " + event.name);
    EventParts parts = splitEventName(event.name);
    if (parts.kind == "boss") {
      bossNameList.push_back(parts.value);
    } else if (parts.kind == "bossfriendly") {
      bossFriendly = parseIntText(parts.value);
    } else if (parts.kind == "music") {
      // Music keeps the whole event name in its original case, not the lowered value.
      music = event.name;
    } else if (parts.kind == "multiplierbonus") {
      // Counts events rather than reading their value: two such events give 2, which writeSetup
      // turns into a multiplierMax of 4.
      multiplierBonus += 1;
      printLog("mult bonus " + std::to_string(multiplierBonus));
    } else if (parts.kind == "spawncountx") {
      // A value that parses to infinity or NaN is ignored. Of the rest, the largest factor wins,
      // so one not above the current spawnCountMod changes nothing.
      double factor = parseFloatText(parts.value);
      if (std::isfinite(factor))
        spawnCountMod = std::max(spawnCountMod, static_cast<float>(factor));
    } else if (parts.kind == "gatex") {
      gatex = parseIntText(parts.value);
    } else if (parts.kind == "gatey") {
      gatey = parseIntText(parts.value);
    }
  });
}

bool BattleGenerator::writeMap() {
  MapFile map;
  map.setSize(wid, het);
  // 4. The gate, and waypoint 0 on it; an offset past the edge is held to the map.
  const int gateColumn = heldToByte(std::clamp(wid + gatex, 0, 2 * wid), "gate column");
  const int gateRow = heldToByte(std::clamp(het + gatey, 0, 2 * het), "gate row");
  map.addTerrain(gateColumn, gateRow, "gate");
  map.addWaypoint(0, gateColumn, gateRow, 0, 0);
  // 5. A spawner per wave, at its own tile or a random one off the centre.
  waveList.forEach([&](MobWave& wave) {
    // A wave's own tile is held to 0..16. When both coordinates are 255, a random tile up to 6
    // from the centre each way is drawn instead, and drawn again whenever it lands on the centre
    // (8, 8).
    int column = std::clamp(wave.tilex, 0, 2 * wid);
    int row = std::clamp(wave.tiley, 0, 2 * het);
    if (wave.tilex == 255 && wave.tiley == 255) {
      do {
        column = wid + gameRandom().range(-6, 6);
        row = het + gameRandom().range(-6, 6);
      } while (column == wid && row == het);
    }
    wave.state = -1;
    MapSpawnRecord spawn;
    spawn.state = 255;  // -1 as the file's byte
    spawn.spawnmode = heldToByte(wave.spawnmode, "spawnmode");
    spawn.spawndelay = wave.spawndelay;
    spawn.count = heldToByte(wave.spawnnum, "spawnnum");
    spawn.faction = heldToByte(wave.faction, "faction");
    spawn.group = heldToByte(wave.group, "group");
    spawn.trigger = heldToByte(wave.trigger, "trigger");
    spawn.behavior = wave.behavior;
    spawn.config = wave.config;
    spawn.column = column;
    spawn.row = row;
    spawn.shipName = wave.name;
    // Each spawner is first written alone in a scratch map; when that yields no bytes, the wave is
    // logged and left out, and the rest of the map is still built.
    std::string problem;
    MapFile alone;
    alone.addSpawn(spawn);
    if (writeMapFile(alone, &problem).empty()) {
      printLog("left out wave " + wave.name + ": " + problem);
      return;
    }
    map.addSpawn(std::move(spawn));
  });
  // 6. The backdrops and terrain the events name, when their scripts exist.
  const std::vector<std::string> terrainFiles = listDirectory(dataDirectories.terrainSourceDir);
  eventList.forEach([&](Event& event) {
    if (event.selectable != 0) return;
    EventParts parts = splitEventName(event.name);
    if (parts.kind != "backdrop" && parts.kind != "terrain") return;
    // The script looked for is named after the whole event name, so "terrain_rocks" needs
    // "terrain_rocks.lua", while the value "rocks" is what goes on the map.
    if (!terrainScriptExists(terrainFiles, event.name)) return;
    if (parts.kind == "backdrop") {
      map.addBackdrop(parts.value);
    } else {
      // Terrain lands on a random tile up to 7 from the centre each way, which is 1..15 when wid
      // and het are 8.
      int column = wid + gameRandom().range(-7, 7);
      int row = het + gameRandom().range(-7, 7);
      map.addTerrain(column, row, parts.value);
    }
  });
  // 7. The whole map or none of it.
  if (!saveMapFile(mapFileName, map)) {
    fail("COULD NOT SAVE:" + mapFileName + ", try again.");
    return false;
  }
  return true;
}

bool BattleGenerator::writeSetup(int groups) {
  // 8. The setup script: every text in it is an escaped literal.
  const int level = currentStarmap() ? currentStarmap()->level : 1;
  std::vector<std::string> lines;
  lines.push_back("function setup()");
  lines.push_back("stage.vars.set('level', " + std::to_string(level) + ")");
  if (!music.empty()) lines.push_back("stage.setMusic(" + luaStringLiteral(music) + ")");
  // Optional lines appear only when their setting was read: multiplierMax is the bonus count plus
  // 2, and bossFriendly is written only when there is at least one boss.
  if (multiplierBonus > 0)
    lines.push_back("stage.multiplierMax = " + std::to_string(multiplierBonus + 2));
  if (spawnCountMod > 0) lines.push_back("stage.spawnCountMod = " + formatFloat(spawnCountMod));
  for (const std::string& boss : bossNameList)
    lines.push_back("stage.addBoss(" + luaStringLiteral(boss) + ")");
  if (!bossNameList.empty())
    lines.push_back("stage.bossFriendly = " + std::to_string(bossFriendly));
  lines.push_back("stage.vars.set('wavecount', " + std::to_string(groups) +
                  ")--total number of wave groups");
  // Each group's list is read as pairs, portrait then text. An odd last entry has no text and is
  // dropped, so ["a", "hi", "b"] yields one addMessageToGroup(g, "a", "hi").
  for (int group = 0; group < battleMessageGroups; ++group) {
    const std::list<std::string>& messages = messageLists[static_cast<std::size_t>(group)];
    for (auto entry = messages.begin(); entry != messages.end(); ++entry) {
      const std::string& portrait = *entry;
      if (++entry == messages.end()) break;
      lines.push_back("stage.addMessageToGroup(" + std::to_string(group) + "," +
                      luaStringLiteral(portrait) + "," + luaStringLiteral(*entry) + ")");
    }
  }
  lines.push_back("end");
  // setupLines is filled before the write, so it holds the script even when every write fails.
  setupLines.assign(lines.begin(), lines.end());
  bool written = false;
  // Up to setupWriteAttempts writes are made, with a log line and a setupRetryMs pause before each
  // retry; the first try is not logged.
  for (int attempt = 0; attempt < setupWriteAttempts && !written; ++attempt) {
    if (attempt > 0) {
      printLog("attempting to write new battle script file (try " + std::to_string(attempt) + ") " +
               setupFileName);
      sleepMs(setupRetryMs);
    }
    written = writeTextLinesWhole(setupFileName, lines);
  }
  if (!written) fail("COULD NOT SAVE:" + setupFileName + ", try again.");
  return written;
}
