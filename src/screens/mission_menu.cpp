/*
 * Gives mission scripts the MissionMenu methods and fields they use to declare their menu entries,
 * and scans the mission folder into the list the menus show. buildMissionList registers a fresh
 * MissionMenu as "menu", loads each folder's script and runs its metameta, during which the script
 * calls the set* methods. Each of those funnels into addMap, which fills the first free row of
 * maps. The unlock answer comes through mapUnlockedQuery, which the pilot side installs.
 */
#include "screens/mission_menu.h"

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "platform/clock.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/data_directories.h"

VANTREL_SCRIPT_CLASS(MissionMenu, Object) {
  script.method("setPlayable", &MissionMenu::setPlayable);
  script.method("setUnlockable", &MissionMenu::setUnlockable);
  script.method("setHidden", &MissionMenu::setHidden);
  script.method("setBattlePlayable", &MissionMenu::setBattlePlayable);
  script.method("setBattleUnlockable", &MissionMenu::setBattleUnlockable);
  script.method("addMap", &MissionMenu::addMap);
  script.method("addPlaythrough", &MissionMenu::addPlaythrough);
  script.method("addHardcorePlaythrough", &MissionMenu::addHardcorePlaythrough);
  script.field("name", &MissionMenu::name);
  script.field("maps", &MissionMenu::maps);
  script.field("multiplayer", &MissionMenu::multiplayer);
  script.field("hidden", &MissionMenu::hidden);
  script.field("hardcoreAvailable", &MissionMenu::hardcoreAvailable);
  script.field("hardcore", &MissionMenu::hardcore);
  script.field("playthroughAvailable", &MissionMenu::playthroughAvailable);
  script.field("playthrough", &MissionMenu::playthrough);
  script.field("playthroughIcon", &MissionMenu::playthroughIcon);
  script.field("playthroughDesc", &MissionMenu::playthroughDesc);
}

namespace {

int isUnlocked(const std::string& map) {
  // Without an installed query, every unlockable map counts as locked (0); each check is logged
  // together with its answer.
  int unlocked = mapUnlockedQuery() ? (mapUnlockedQuery()(map) ? 1 : 0) : 0;
  printLog("map " + map + " is unlocked ? " + std::to_string(unlocked));
  return unlocked;
}

// Up to 10 retries, 20 ms apart, before the mission folder counts as unreadable.
constexpr int missionDirRetries = 10;

}  // namespace

std::function<int(const std::string& map)>& mapUnlockedQuery() {
  static std::function<int(const std::string&)> query;
  return query;
}

int MissionMenu::setPlayable(const std::string& map, const std::string& icon,
                             const std::string& desc) {
  addMap("starnode_" + map, icon, desc, 1);
  return 0;
}
int MissionMenu::setUnlockable(const std::string& map, const std::string& icon,
                               const std::string& desc) {
  // The stored state is the query's answer, so a locked map gets state 0 and an unlocked one gets
  // 1. The lookup uses the bare name, while the row key carries the prefix.
  addMap("starnode_" + map, icon, desc, isUnlocked(map));
  return 0;
}
int MissionMenu::setHidden(const std::string& map, const std::string& icon,
                           const std::string& desc) {
  addMap("starnode_" + map, icon, desc, 2);
  return 0;
}
int MissionMenu::setBattlePlayable(const std::string& map, const std::string& icon,
                                   const std::string& desc) {
  addMap("battle_" + map, icon, desc, 1);
  return 0;
}
int MissionMenu::setBattleUnlockable(const std::string& map, const std::string& icon,
                                     const std::string& desc) {
  addMap("battle_" + map, icon, desc, isUnlocked(map));
  return 0;
}

int MissionMenu::addMap(const std::string& key, const std::string& icon, const std::string& desc,
                        int state) {
  // Rows are filled front to back and the first row with an empty key is taken. There is no
  // duplicate check, so declaring a map twice uses two rows.
  for (auto& row : maps)
    if (row[0].empty()) {
      row = {key, desc, std::to_string(state), icon};
      return 0;
    }
  return 0;
}

std::vector<std::string> MissionMenu::mapList() const {
  std::vector<std::string> keys;
  for (const auto& row : maps)
    if (!row[0].empty()) keys.push_back(row[0]);
  return keys;
}

int MissionMenu::addPlaythrough(const std::string& icon, const std::string& desc) {
  playthroughIcon = icon;
  playthroughDesc = desc;
  playthroughAvailable = 1;
  return 0;
}

int MissionMenu::addHardcorePlaythrough() {
  hardcoreAvailable = 1;
  return 0;
}

std::vector<Ref<MissionMenu>> buildMissionList(const std::string& filter) {
  const std::string& folder = dataDirectories.missionSourceDir;
  printLog("constructing mission List ");
  printLog(folder);
  int failures = 0;
  while (!directoryExists(folder)) {
    if (++failures > missionDirRetries) throw FatalError("FAILED TO READ MISSION DIR");
    printLog("FAILED TO READ MISSION DIR (trying again)");
    sleepMs(20);
  }
  // Lower-cased so the filter matches in any case; any text other than "", "singleplayer" or
  // "multiplayer" leaves no mission wanted.
  std::string wanted = toLowerText(filter);
  std::vector<Ref<MissionMenu>> missions;
  for (const std::string& entry : listDirectory(folder)) {
    // Only visible subfolders are missions; names starting with a dot and plain files are skipped.
    if (entry.empty() || entry[0] == '.' || !directoryExists(folder + entry)) continue;
    printLog("   found file : " + entry);
    Ref<MissionMenu> menu = makeRef<MissionMenu>();
    // Registered before the script loads so the script's code can reach this object under the name
    // "menu".
    registerObject(menu.get(), "menu");
    std::optional<std::string> script = dataPath(folder + entry + "/", entry + ".lua");
    if (!script || !fileExists(*script)) {
      printLog("   no mission script in " + entry + " (skipped)");
      continue;
    }
    scriptIndex& table = scriptTables().missionScripts;
    int slot = table.produce(entry, *script);
    // Only a script that produced a loaded slot gets the name and runs metameta. Otherwise the
    // name stays empty and no map row is filled, so the mission drops out below.
    if (table.index[static_cast<std::size_t>(slot)]) {
      menu->name = entry;
      table.call(slot, "metameta");
    }
    registerObject(nullptr, "menu");
    bool wantedKind = wanted.empty() || (wanted == "singleplayer" && menu->multiplayer == 0) ||
                      (wanted == "multiplayer" && menu->multiplayer == 1);
    // maps[0][0] is non-empty only once addMap has run, so a script that declares no map is left
    // out. A multiplayer value other than 0 or 1 passes only the empty filter.
    if (!menu->hidden && menu->name != "template" && !menu->maps[0][0].empty() && wantedKind)
      missions.push_back(menu);
  }
  return missions;
}
