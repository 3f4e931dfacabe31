/*
 * Converts ship configurations between data and their one-line "{key}value" text, loads them
 * through the fallback chain, and checks drop-ship rings before the factory builds a ship. Loading
 * goes through shipConfigPath to a checked file name, then readConfigLine to a first line that
 * names the chassis, then shipConfigFromText, which rebuilds each component from its template with
 * componentFromText. Two function-local statics are shared. One holds the unreadable files that
 * could not be moved aside, which saveShipConfigData refuses to write over once a failed read has
 * recorded them. The other holds notices for the player, which collect until
 * takeUnreadConfigNotices empties them.
 */
#include "pilot/ship_config.h"

#include <set>
#include <utility>
#include <vector>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/ship_config_files.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/component.h"

namespace {

// A placed component from its text: the template supplies the properties,
// the short form of the text the placement. Null (logged) without template.
Ref<Component> componentFromText(const std::string& text) {
  // The text is parsed into a throwaway component only to learn its name; the kept component takes
  // the template's properties and then only the short form of that parse.
  Ref<Component> placed = makeRef<Component>();
  placed->fromString(text);
  Component* source = findComponentTemplate(placed->name);
  if (!source) {
    printLog("ship configuration: no component named '" + placed->name.substr(0, 40) +
             "'; it is left out");
    return nullptr;
  }
  Ref<Component> component = makeRef<Component>();
  component->copyComp(source, "");
  component->fromString(placed->makeString(0));
  return component;
}

// Damaged configuration files that could not be moved aside: never written over.
std::set<std::string>& unmovableDamagedConfigs() {
  static std::set<std::string> paths;
  return paths;
}

std::vector<std::string>& unreadConfigNotices() {
  static std::vector<std::string> notices;
  return notices;
}

// A configuration file the game cannot read is kept aside (renamed, never
// written over), logged, and the player is told.
void keepUnreadableConfig(const std::string& path) {
  // With no '/' in the path, npos + 1 wraps to 0 and the whole path is the file name.
  std::string file = path.substr(path.find_last_of('/') + 1);
  if (std::optional<std::string> aside = keepDamagedFile(path)) {
    printLog("ship configuration " + path + " could not be read; it is kept as " + *aside);
    unreadConfigNotices().push_back("THE SHIP CONFIGURATION " + file +
                                    " COULD NOT BE READ. IT IS KEPT AS " +
                                    aside->substr(aside->find_last_of('/') + 1) + ".");
  } else if (unmovableDamagedConfigs().insert(path).second) {
    printLog("ship configuration " + path + " could not be read; it is skipped and kept");
    unreadConfigNotices().push_back("THE SHIP CONFIGURATION " + file +
                                    " COULD NOT BE READ. IT IS LEFT AS IT IS.");
  }
}

// The first line of a configuration file whose "{sname}" names the chassis;
// nothing when the file is missing, or (kept aside) too large or not such a
// line.
std::optional<std::string> readConfigLine(const std::string& path, const std::string& chassis) {
  // A missing file is just a miss for the fallback chain and is not kept aside.
  if (!fileExists(path)) return std::nullopt;
  std::optional<std::string> bytes = readFileBytes(path, maxConfigLineBytes);
  if (bytes) {
    // Only the first line counts. Example "{sname}Falcon{cname}alpha": open 0, close 6, key
    // "sname", end at the next '{', and "Falcon" is compared with the chassis ignoring case.
    std::string line = bytes->substr(0, bytes->find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t open = line.find('{');
    std::size_t close = open == std::string::npos ? open : line.find('}', open);
    bool named = close != std::string::npos &&
                 equalsIgnoringCase(line.substr(open + 1, close - open - 1), "sname");
    std::size_t end = named ? line.find('{', close) : std::string::npos;
    if (named && equalsIgnoringCase(line.substr(close + 1, end - close - 1), chassis)) return line;
  }
  // A read that fails, a first key that is not sname, or a line naming another chassis all end
  // here.
  keepUnreadableConfig(path);
  return std::nullopt;
}

}  // namespace

std::vector<std::string> takeUnreadConfigNotices() {
  return std::exchange(unreadConfigNotices(), {});
}

std::string shipConfigText(ShipConfig& ship) {
  // Segments are written in the order shipConfigFromText reads them back; the colour is decimal.
  std::string text =
      "{sname}" + ship.name + "{cname}" + ship.config + "{color}" + std::to_string(ship.color);
  ship.compList.forEach([&](Component& component) { text += "{comp}" + component.makeString(0); });
  return text;
}

Ref<ShipConfig> shipConfigFromText(const Ref<ShipConfig>& into, const std::string& text) {
  Ref<ShipConfig> ship = into;
  std::string_view rest = text;
  if (rest.size() > maxConfigLineBytes) {
    printLog("ship configuration text of " + std::to_string(rest.size()) +
             " bytes refused (the most is " + std::to_string(maxConfigLineBytes) + ")");
    // Oversized text reads as empty: a given `into` comes back unchanged, otherwise a new empty
    // configuration is returned.
    rest = {};
  }
  bool fullLogged = false;
  while (!rest.empty()) {
    std::size_t open = rest.find('{');
    if (open == std::string_view::npos) break;
    rest.remove_prefix(open + 1);
    std::size_t close = rest.find('}');
    // Keys are matched lowered; a key with no '}' takes the rest of the text and ends the loop. A
    // value runs to the next '{', so it may contain '}'.
    std::string key = toLowerText(rest.substr(0, close));
    rest.remove_prefix(close == std::string_view::npos ? rest.size() : close + 1);
    std::size_t next = rest.find('{');
    std::string value(rest.substr(0, next));
    rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);

    // A repeated {sname} renames the configuration and restarts its component list. Without
    // `into`, keys before the first {sname} are skipped, and unknown keys are always ignored.
    if (key == "sname") {
      if (!ship) ship = makeRef<ShipConfig>();
      ship->name = value;
      ship->compList.clear();
    } else if (!ship) {
      continue;  // nothing to fill before the chassis is named
    } else if (key == "cname") {
      ship->config = value;
    } else if (key == "color") {
      ship->color = parseIntText(value);
    } else if (key == "comp") {
      if (ship->compList.size() >= maxConfigComponents) {
        // The limit is logged once per call; components past it are not read.
        if (!fullLogged)
          printLog("ship configuration " + ship->name.substr(0, 40) + ": more than " +
                   std::to_string(maxConfigComponents) + " components; the rest are left out");
        fullLogged = true;
        continue;
      }
      if (Ref<Component> component = componentFromText(value)) ship->compList.addLast(component);
    }
  }
  if (!ship) ship = makeRef<ShipConfig>();
  return ship;
}

Ref<ShipConfig> loadShipConfigData(const std::string& chassis, const std::string& config,
                                   const std::string& owner) {
  Chassis* base = findChassis(chassis);
  if (!base) {
    printLog("no chassis named '" + chassis.substr(0, 40) + "'; no ship configuration loaded");
    return nullptr;
  }
  if (!config.empty()) {
    // No owner: straight to the stock configurations.
    std::optional<std::string> path;
    // An empty owner or a refused name leaves no path, which counts as a miss.
    if (!owner.empty()) path = shipConfigPath(owner, chassis, config);
    std::optional<std::string> line;
    if (path) line = readConfigLine(*path, base->name);
    if (line) {
      Ref<ShipConfig> ship = shipConfigFromText(makeRef<ShipConfig>(), *line);
      ship->config_owner = toLowerText(owner);
      return ship;
    }
    // Chain for owner "ace", chassis "falcon" and config "alpha": ace_falcon_alpha.ship, then
    // base_falcon_alpha.ship, then base_falcon_null.ship, then the chassis's own components. Each
    // step moves toward "base", "null" and "", so the recursion ends.
    if (!equalsIgnoringCase(owner, "base")) return loadShipConfigData(chassis, config, "base");
    if (!equalsIgnoringCase(config, "null")) return loadShipConfigData(chassis, "null", "base");
    return loadShipConfigData(chassis, "", "base");
  }
  // The chassis's own components become its stock "null" configuration.
  Ref<ShipConfig> ship = makeRef<ShipConfig>();
  base->compList.forEach([&](Component& source) {
    Ref<Component> component = makeRef<Component>();
    component->copyComp(&source, "");
    ship->compList.addLast(component);
  });
  ship->name = base->name;
  ship->config = "null";
  ship->config_owner = "base";
  // Reached by the chain, a "null" file still present here failed to read or named another chassis
  // and could not be moved, so it is not replaced.
  std::optional<std::string> nullPath = shipConfigPath("base", base->name, "null");
  if (nullPath && fileExists(*nullPath))
    printLog("keeping " + *nullPath + " as it is; " + base->name + " uses its own components");
  else
    saveShipConfigData(*ship, "base");
  return ship;
}

bool saveShipConfigData(ShipConfig& ship, const std::string& owner) {
  std::optional<std::string> path =
      shipConfigPath(owner.empty() ? "base" : owner, ship.name, ship.config);
  if (!path) return false;
  if (unmovableDamagedConfigs().count(*path)) {
    printLog("not saving " + *path + ": the file there could not be read and is kept");
    return false;
  }
  printLog("saving ship as:" + *path);
  if (writeTextLinesWhole(*path, {shipConfigText(ship)})) return true;
  printLog("COULD NOT SAVE:" + *path + " (the old file is kept)");
  return false;
}

std::list<std::array<std::string, 3>> configFilesOf(const std::string& owner, int includeBase) {
  std::list<std::array<std::string, 3>> found;
  for (const std::string& entry : listDirectory(dataDirectories.configSourceDir)) {
    // Unparseable names, which parseConfigFileName logs, and unknown chassis are skipped; the
    // parts keep the file name's case.
    std::vector<std::string> parts = parseConfigFileName(entry);
    if (parts.empty() || !findChassis(parts[1])) continue;
    if (equalsIgnoringCase(parts[0], owner) ||
        (includeBase && equalsIgnoringCase(parts[0], "base")))
      found.push_back({parts[0], parts[1], parts[2]});
  }
  return found;
}

Ref<ShipConfig> factoryShipConfig(const std::string& chassis, const std::string& config,
                                  const std::string& owner) {
  checkDropShipCycles(chassis);
  // With no owner, the configuration named "base" is asked for whatever config says, and the empty
  // owner sends loading straight to the stock files.
  std::string name = config.empty() ? "null" : config;
  if (owner.empty()) name = "base";
  return loadShipConfigData(chassis, name, owner);
}

void checkDropShipCycles(const std::string& chassis) {
  std::vector<const Chassis*> path;
  std::set<const Chassis*> cleared;
  auto visit = [&](auto& self, const Chassis* current) -> void {
    // path holds the chassis on the current descent and cleared holds those fully checked. If A
    // drops B and C and both drop D, D is walked once; if A drops B and B drops A, meeting A on
    // path throws. Drop names without a chassis are skipped, and an unknown start checks nothing.
    if (cleared.count(current)) return;
    for (const Chassis* onPath : path)
      if (onPath == current) throw FatalError("Hey now, no recursive ship dropping craziness!");
    path.push_back(current);
    for (const std::string& drop : current->dropShipList)
      if (const Chassis* next = findChassis(drop)) self(self, next);
    path.pop_back();
    cleared.insert(current);
  };
  if (const Chassis* start = findChassis(chassis)) visit(visit, start);
}
