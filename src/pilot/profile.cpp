/*
 * Profile's file paths, saving, fleet table and unlock lists, plus their script bindings. `save`
 * encodes through `encodePilotFile` and retries the write. The fleet is a tableSize × tableSize
 * grid of [chassis, configuration] cells; a row is free when its column 0 names no chassis, so
 * `addShip` fills columns from the front and `removeShip` closes gaps up. Unlock lists store exact
 * text. Colour and save-slot queries consult the current pilot rather than this object.
 */
#include "pilot/profile.h"

#include <algorithm>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_file.h"
#include "pilot/pilot_names.h"
#include "pilot/pilot_roster.h"
#include "pilot/ship_config_files.h"
#include "platform/clock.h"
#include "script/script_class.h"
#include "shell/data_directories.h"
#include "shell/options_file.h"

namespace {

// At most 10 writes with 9 waits of 20 ms between them, so about 180 ms of waiting in all.
constexpr int saveAttempts = 10;
constexpr int saveRetryMs = 20;

// An exact, case-sensitive match, which is why map keys are lower-cased before use.
bool listHolds(const std::list<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

VANTREL_SCRIPT_CLASS(Profile, Object) {
  script.field("name", &Profile::name);
  script.field("slot", &Profile::slot);
  script.field("reservedFlag", &Profile::reservedFlag);
  script.field("arsenal", &Profile::arsenal);
  script.field("fleet", &Profile::fleet);
  script.field("mapList", &Profile::mapList);
  script.field("colorList", &Profile::colorList);
  script.field("slotList", &Profile::slotList);
  script.field("hangarUnlocked", &Profile::hangarUnlocked);
  script.field("points", &Profile::points);
  script.field("pixels", &Profile::pixels);
  script.method("save", &Profile::save);
  script.method("addShip", &Profile::addShip);
  script.method("removeShip", &Profile::removeShip);
  script.method("unlockShip", &Profile::unlockShip);
  script.method("unlockComponent", &Profile::unlockComponent);
  script.method("unlockUnlockables", &Profile::unlockUnlockables);
  script.method("unlockEverything", &Profile::unlockEverything);
  script.method("unlockMap", &Profile::unlockMap);
  script.method("unlockColor", &Profile::unlockColor);
  script.method("unlockSave", &Profile::unlockSave);
  script.method("isShipUnlocked", &Profile::isShipUnlocked);
  script.method("isComponentUnlocked", &Profile::isComponentUnlocked);
  script.method("isMapUnlocked", &Profile::isMapUnlocked);
  script.method("isColorUnlocked", &Profile::isColorUnlocked);
  script.method("isSaveUnlocked", &Profile::isSaveUnlocked);
  script.method("purchasableComponents", &Profile::purchasableComponents);
  script.method("selectPurchasableComponentsByCost", &Profile::selectPurchasableComponentsByCost);
}

// Slot 2 gives pilotsDir + "02.pilot".
std::string pilotFilePath(int slot) {
  return dataDirectories.pilotsDir + "0" + std::to_string(slot) + ".pilot";
}

std::string pilotSavePath(int slot) {
  return dataDirectories.pilotsDir + "0" + std::to_string(slot) + ".game";
}

int Profile::save() {
  // Nothing touches the disk unless the slot and name pass. A missing pilot folder is created, and
  // failing that throws FatalError.
  if (slot < 0 || slot >= pilotSlotCount || !isWellFormedPilotName(name)) {
    printLog("not saving pilot '" + name.substr(0, 40) + "' of slot " + std::to_string(slot) +
             ": no such slot or not a pilot name");
    return 0;
  }
  const std::string& directory = dataDirectories.pilotsDir;
  if (!directoryExists(directory)) {
    printLog("no pilot directory, creating one...");
    if (!createDirectory(directory))
      throw FatalError("Failed to automatically create a pilot directory, do it yourself!");
  }
  std::string path = pilotFilePath(slot);
  std::string bytes = encodePilotFile(*this);
  bool written = false;
  for (int attempt = 0; attempt < saveAttempts && !written; ++attempt) {
    if (attempt > 0) sleepMs(saveRetryMs);
    printLog("attempting to save pilot file (try " + std::to_string(attempt) + ") " + path);
    written = writeFileWhole(path, bytes);
  }
  if (!written) {
    printLog("COULD NOT SAVE:" + path);
    return 0;
  }
  // Only the current pilot's name is written to the options.
  if (pilotState.currentPilot.get() == this) {
    optionValues.currentPilot = name;
    // The pilot file is written: an options file that cannot be written
    // costs only the remembered choice, never the game.
    trySaveOption("current_pilot", name);
  }
  return 1;
}

// Returns {row, column} of the new cell, or {-1, -1} when the configuration exists already (case
// ignored) or there is no room. Only the first row naming the chassis is used. For example, with
// row 0 = lamjet/alpha, adding ("Lamjet", "beta") gives {0, 1}, stored lower-case. A full matching
// row fails rather than spilling into another row.
std::array<int, 2> Profile::addShip(const std::string& chassis, const std::string& config) {
  printLog("adding ship " + chassis + " " + config);
  int freeRow = -1;
  int row = -1;
  int column = -1;
  for (int i = 0; i < tableSize; ++i) {
    const std::string& rowChassis = fleet[i][0][0];
    if (rowChassis.empty()) {
      if (freeRow < 0) freeRow = i;
      continue;
    }
    if (!equalsIgnoringCase(rowChassis, chassis)) continue;
    row = i;
    for (int j = 0; j < tableSize; ++j) {
      const std::string& held = fleet[i][j][1];
      if (held.empty()) {
        if (column < 0) column = j;
      } else if (equalsIgnoringCase(held, config)) {
        return {-1, -1};
      }
    }
    break;
  }
  // A chassis with no row takes the first free row at column 0, so that cell names the row.
  if (row < 0) {
    row = freeRow;
    column = 0;
  }
  if (row < 0 || column < 0) {
    printLog("the fleet of " + name + " has no room for " + chassis + " '" + config + "'");
    return {-1, -1};
  }
  fleet[row][column][0] = toLowerText(chassis);
  fleet[row][column][1] = toLowerText(config);
  return {row, column};
}

int Profile::removeShip(const std::string& chassis, const std::string& config) {
  if (chassis.empty()) return 0;
  // The name is checked before any configuration file is deleted, since it forms the owner part of
  // those file names.
  if (!isWellFormedPilotName(name)) {
    printLog("not removing ships of '" + name.substr(0, 40) + "': not a pilot name");
    return 0;
  }
  for (auto& row : fleet) {
    if (!equalsIgnoringCase(row[0][0], chassis)) continue;
    printLog("found ship to remove! " + row[0][0]);
    // The chassis is copied because clearing column 0 empties `row[0][0]` while later cells still
    // need the name.
    std::string rowChassis = row[0][0];
    for (auto& cell : row) {
      // An empty `config` removes every configuration of the chassis.
      if (cell[1].empty() || (!config.empty() && !equalsIgnoringCase(cell[1], config))) continue;
      printLog("     deleting config " + cell[1]);
      deleteShipConfig(rowChassis, cell[1], name);
      cell[0].clear();
      cell[1].clear();
    }
    // The remaining configurations close up to the front, so that column 0
    // names the chassis while the row holds any (a free column 0 would mark
    // the whole row free and lose them).
    std::stable_partition(row.begin(), row.end(),
                          [](const std::array<std::string, 2>& cell) { return !cell[1].empty(); });
  }
  // Returns 1 whether or not anything matched.
  return 1;
}

void Profile::unlockMap(const std::string& key) {
  printLog("unlocking map '" + key + "' for pilot " + name);
  std::string lower = toLowerText(key);
  // A new map is saved at once; an already held map neither saves nor duplicates.
  if (listHolds(mapList, lower)) return;
  mapList.push_back(lower);
  save();
}

// Stored as decimal text, for example "3". Unlike `unlockMap`, it does not save.
void Profile::unlockColor(int scheme) {
  std::string text = std::to_string(scheme);
  if (!listHolds(colorList, text)) colorList.push_back(text);
}

void Profile::unlockSave(int n) {
  std::string text = std::to_string(n);
  if (!listHolds(slotList, text)) slotList.push_back(text);
}

int Profile::isComponentUnlocked(const std::string& component) {
  // Matches ignoring case, unlike the list lookups.
  for (const std::string& held : arsenal)
    if (!held.empty() && equalsIgnoringCase(held, component)) return 1;
  return 0;
}

int Profile::isMapUnlocked(const std::string& key) {
  return listHolds(mapList, toLowerText(key)) ? 1 : 0;
}

int Profile::isColorUnlocked(int scheme) {
  // Scheme 0 is always unlocked. Other schemes are looked up in the current pilot's list, and with
  // no current pilot the answer is 0.
  if (scheme == 0) return 1;
  const Ref<Profile>& current = pilotState.currentPilot;
  return current && listHolds(current->colorList, std::to_string(scheme)) ? 1 : 0;
}

int Profile::isSaveUnlocked(int n) {
  // No slot is free by default, which is why `createPilot` unlocks slot 0.
  const Ref<Profile>& current = pilotState.currentPilot;
  return current && listHolds(current->slotList, std::to_string(n)) ? 1 : 0;
}
