// The unlock operations of a pilot and the offers drawn from what it may buy.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_names.h"
#include "pilot/profile.h"
#include "pilot/ship_config.h"
#include "shell/sound_player.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ui/shows.h"

namespace {

// Milliseconds the unlock banner stays on screen.
constexpr float announceMs = 2600;

void announce(const std::string& text) {
  playSound(loadSoundCached("misc_unlock.wav"), nullptr, 1.0, 1.0);
  showBanner(text, announceMs, 1, 3);
}

std::string upperText(std::string text) {
  // The unsigned char cast keeps bytes above 127 from reaching toupper as negative values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Each element in turn goes to a uniformly random place of the result,
// moving forward cyclically to the next free place.
template <class T>
std::vector<T> shuffled(const std::vector<T>& items) {
  std::vector<T> result(items.size());
  std::vector<bool> taken(items.size(), false);
  // There are as many places as items, so each item finds a free place and the result is a
  // permutation. An empty input skips the loop, so range(0, -1) is never drawn.
  int count = static_cast<int>(items.size());
  for (const T& item : items) {
    int at = gameRandom().range(0, count - 1);
    while (taken[at]) at = (at + 1) % count;
    result[at] = item;
    taken[at] = true;
  }
  return result;
}

bool matchesType(Component& component, const std::string& type) {
  if (type.empty()) return true;
  // An addon matches only "addon", even when its class equals the type.
  if (component.addon) return type == "addon";
  if (type == component.componentClass) return true;
  return type == "ability" && !component.abilityName.empty();
}

bool excluded(const std::list<std::string>& exclude, const std::string& name) {
  return std::find(exclude.begin(), exclude.end(), name) != exclude.end();
}

}  // namespace

int Profile::unlockShip(const std::string& shipName, const std::string& configName,
                        int announceIt) {
  // 1. The chassis by its name or shown name.
  Chassis* chassis = nullptr;
  // Takes the first chassis in list order whose name or shown name equals shipName, ignoring case.
  for (auto* link = chassisList().firstLink(); link && !chassis; link = link->next)
    if (equalsIgnoringCase(link->value->name, shipName) ||
        equalsIgnoringCase(link->value->displayName, shipName))
      chassis = link->value.get();
  if (!chassis) {
    printLog("Cannot unlock " + shipName + " because it does not exist!");
    return 0;
  }
  // The chassis's own name is used from here on, so a shown name never reaches the fleet or file
  // names.
  std::string chassisName = chassis->name;
  // The pilot's configuration files carry its name.
  if (!isWellFormedPilotName(name)) {
    printLog("Cannot unlock " + shipName + " for '" + name.substr(0, 40) + "': not a pilot name");
    return 0;
  }
  // 2.
  std::string config = configName.empty() ? "alpha" : configName;
  printLog("unlocking ship " + chassisName + " " + config);
  // 3. Already owned.
  if (addShip(chassisName, config)[0] == -1) return 0;
  // 4. The stock configuration becomes the pilot's own, its unlockable parts unlocked.
  if (Ref<ShipConfig> ship = loadShipConfigData(chassisName, config, "base")) {
    // The data may come from a fallback, the "null" file or the chassis's own components; renaming
    // it saves it as the pilot's file of the requested configuration.
    ship->config = config;
    saveShipConfigData(*ship, name);
    ship->compList.forEach([&](Component& component) {
      Component* source = findComponentTemplate(component.name);
      // Each newly owned part saves the profile and may announce itself; parts already owned
      // return 0 silently.
      if (source && source->unlockable) unlockComponent(component.name, announceIt);
    });
  }
  // 5.
  if (announceIt) announce(upperText(chassisName + " " + config + " : unlocked!"));
  // Returns 1 even when no stock configuration could be loaded; the fleet entry from addShip
  // stays.
  return 1;
}

int Profile::unlockComponent(const std::string& componentName, int announceIt) {
  // 1. The candidates.
  std::vector<Component*> candidates;
  componentTemplates().forEach([&](Component& component) {
    // A given name must equal an unlockable template's name exactly, otherwise nothing is
    // unlocked.
    if (component.unlockable && (componentName.empty() || component.name == componentName))
      candidates.push_back(&component);
  });
  if (componentName.empty()) candidates = shuffled(candidates);
  // 2. The first one not yet owned.
  Component* chosen = nullptr;
  for (Component* candidate : candidates)
    if (std::find(arsenal.begin(), arsenal.end(), candidate->name) == arsenal.end()) {
      chosen = candidate;
      break;
    }
  if (!chosen) return 0;
  // 3. Into the last free cell.
  auto freeCell = std::find(arsenal.rbegin(), arsenal.rend(), std::string());
  if (freeCell == arsenal.rend()) {
    printLog("the arsenal of " + name + " is full; " + chosen->name + " is not added");
    return 0;
  }
  *freeCell = chosen->name;
  // 4.
  if (announceIt) announce(upperText(chosen->name) + " unlocked!");
  // 5.
  save();
  return 1;
}

void Profile::unlockUnlockables() {
  // Chassis take the "alpha" configuration; chassis already in the fleet stop at addShip.
  componentTemplates().forEach([&](Component& component) {
    if (component.unlockable) unlockComponent(component.name, 0);
  });
  chassisList().forEach([&](Chassis& chassis) {
    if (chassis.unlockable) unlockShip(chassis.name, "", 0);
  });
}

void Profile::unlockEverything() {
  // Direct placement skips the unlockable filter and the save after each name; names past a full
  // arsenal are dropped without a log line.
  componentTemplates().forEach([&](Component& component) {
    if (std::find(arsenal.begin(), arsenal.end(), component.name) != arsenal.end()) return;
    auto freeCell = std::find(arsenal.rbegin(), arsenal.rend(), std::string());
    if (freeCell != arsenal.rend()) *freeCell = component.name;
  });
  save();
  chassisList().forEach([&](Chassis& chassis) { unlockShip(chassis.name, "", 0); });
}

int Profile::isShipUnlocked(const std::string& shipName) {
  if (shipName.empty()) return 0;
  std::vector<std::string> names{shipName};
  chassisList().forEach([&](Chassis& chassis) {
    if (equalsIgnoringCase(chassis.displayName, shipName)) names.push_back(chassis.name);
  });
  // Only the first cell of each row is compared, so a chassis counts as owned when some row starts
  // with it.
  for (const auto& row : fleet)
    for (const std::string& wanted : names)
      if (!row[0][0].empty() && equalsIgnoringCase(row[0][0], wanted)) return 1;
  return 0;
}

std::list<std::string> Profile::purchasableComponents(std::list<std::string>& exclude,
                                                      const std::string& type) {
  // matchesType compares exactly, so after lowering only lower-case class names can match.
  std::string t = toLowerText(type);
  std::list<std::string> names;
  componentTemplates().forEach([&](Component& component) {
    if (component.playable && !component.unlockable && matchesType(component, t) &&
        !excluded(exclude, component.name))
      names.push_back(component.name);
  });
  // A held name without a known template passes only when no type is asked for. A name may appear
  // in both parts, and the cost selection keeps it once.
  for (const std::string& held : arsenal) {
    if (held.empty() || excluded(exclude, held)) continue;
    Component* source = findComponentTemplateIgnoringCase(held);
    if (t.empty() || (source && matchesType(*source, t))) names.push_back(held);
  }
  return names;
}

std::list<std::string> Profile::selectPurchasableComponentsByCost(int count, int targetCost,
                                                                  std::list<std::string>& exclude,
                                                                  const std::string& type) {
  std::vector<std::string> pool;
  for (const std::string& candidate : purchasableComponents(exclude, type)) {
    Component* source = findComponentTemplateIgnoringCase(candidate);
    long long cost = source ? source->cost : 0;
    long long distance = std::llabs(static_cast<long long>(targetCost) - cost);
    // For target 300: cost 250 (distance 50) gives 5 copies, cost 520 (distance 220) gives 3, and
    // cost 900 (distance 600) gets the floor of 1. A name with no template counts as cost 0.
    long long weight = std::max<long long>(1, 5 - distance / 100);
    pool.insert(pool.end(), static_cast<std::size_t>(weight), candidate);
  }
  std::list<std::string> chosen;
  // Takes distinct names in shuffled order until count is reached, so the result is shorter when
  // the pool has fewer distinct names and empty for a count of 0 or less.
  for (const std::string& candidate : shuffled(pool)) {
    if (static_cast<int>(chosen.size()) >= count) break;
    if (std::find(chosen.begin(), chosen.end(), candidate) == chosen.end())
      chosen.push_back(candidate);
  }
  return chosen;
}
