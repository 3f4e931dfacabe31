#include "pilot/pilot_roster.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_file.h"
#include "pilot/pilot_names.h"
#include "pilot/ship_config.h"
#include "pilot/ship_config_files.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "shell/data_directories.h"
#include "shell/options_file.h"
#include "ships/component.h"

PilotState pilotState;

void resetPilotState() {
  pilotState = PilotState{};
  takeUnreadConfigNotices();
}

void setCurrentPilot(const Ref<Profile>& pilot) {
  pilotState.currentPilot = pilot;
  registerObject(pilot.get(), "currentPilot");
}

namespace {

Ref<Profile> pilotInSlot(int slot) {
  return slot >= 0 && slot < pilotSlotCount ? pilotState.pilots[slot] : nullptr;
}

// Another slot's pilot already has this name (ignoring case).
bool nameTakenBesidesSlot(const std::string& name, int slot) {
  for (int i = 0; i < pilotSlotCount; ++i)
    if (i != slot && pilotState.pilots[i] && equalsIgnoringCase(pilotState.pilots[i]->name, name))
      return true;
  return false;
}

// A pilot file the game cannot use is moved aside (kept, never written
// over) and the slot remembers it for the pilot menu.
void keepUnreadablePilotFile(int slot, const std::string& path) {
  std::optional<std::string> aside = keepDamagedFile(path);
  if (aside) {
    printLog("pilot file " + path + " could not be read; it is kept as " + *aside);
    pilotState.damagedFiles[static_cast<std::size_t>(slot)] = *aside;
  } else {
    printLog("pilot file " + path + " could not be read and could not be moved aside; " +
             "no pilot is made in slot " + std::to_string(slot) + " while it is there");
    pilotState.damagedFiles[static_cast<std::size_t>(slot)] = path;
  }
}

// Reads one slot's pilot file and its fleet; null when there is none to use.
Ref<Profile> readPilot(int slot) {
  std::string path = pilotFilePath(slot);
  printLog("trying to read pilot:" + path);
  std::optional<std::string> bytes = readFileBytes(path, maxPilotFileBytes);
  if (!bytes) {
    printLog("UNABLE TO READ PILOT FILE");
    if (fileExists(path)) keepUnreadablePilotFile(slot, path);
    return nullptr;
  }
  printLog("   read success!");
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->slot = slot;
  if (!decodePilotFile(*bytes, *pilot)) {
    keepUnreadablePilotFile(slot, path);
    return nullptr;
  }
  if (nameTakenBesidesSlot(pilot->name, slot)) {
    printLog("pilot file " + path + " names " + pilot->name +
             ", who is already loaded from another slot; it is not loaded");
    keepUnreadablePilotFile(slot, path);
    return nullptr;
  }
  for (const std::string& entry : listDirectory(dataDirectories.configSourceDir)) {
    std::vector<std::string> parts = parseConfigFileName(entry);
    if (parts.empty() || !equalsIgnoringCase(parts[0], pilot->name)) continue;
    printLog("   adding ship " + parts[1] + " '" + parts[2] + "' to fleet for " + pilot->name);
    pilot->addShip(parts[1], parts[2]);
  }
  return pilot;
}

// Everything a pilot file and the fleet hold, from a freshly read pilot into
// the one the game already uses, so that every holder of it (the current
// pilot, a menu, a script) goes on with the same object.
void takeOverPilot(Profile& into, Profile& read) {
  into.name = std::move(read.name);
  into.slot = read.slot;
  into.reservedFlag = read.reservedFlag;
  into.arsenal = std::move(read.arsenal);
  into.fleet = std::move(read.fleet);
  into.mapList = std::move(read.mapList);
  into.colorList = std::move(read.colorList);
  into.slotList = std::move(read.slotList);
  into.hangarUnlocked = read.hangarUnlocked;
  into.points = read.points;
  into.pixels = read.pixels;
}

}  // namespace

void setupPilots(int slot) {
  printLog("setting up pilot(s) : " + std::to_string(slot));
  for (int i = 0; i < pilotSlotCount; ++i) {
    if (slot != -1 && slot != i) continue;
    Ref<Profile> pilot = readPilot(i);
    if (!pilot) continue;
    pilotState.damagedFiles[static_cast<std::size_t>(i)].clear();
    // One pilot object per slot: a reload refreshes the one in use.
    if (Ref<Profile>& held = pilotState.pilots[static_cast<std::size_t>(i)])
      takeOverPilot(*held, *pilot);
    else
      held = pilot;
  }
  if (slot == -1) {
    const std::string& wanted = optionValues.currentPilot;
    if (!wanted.empty() && !equalsIgnoringCase(wanted, "null"))
      for (const Ref<Profile>& pilot : pilotState.pilots)
        if (pilot && equalsIgnoringCase(pilot->name, wanted)) setCurrentPilot(pilot);
  }
  if (pilotState.currentPilot) pilotState.menuParticleCount = pilotState.currentPilot->pixels;
}

void deletePilot(const Ref<Profile>& pilot) {
  if (!pilot) return;
  int slot = pilot->slot;
  bool ownsSlot = slot >= 0 && slot < pilotSlotCount &&
                  (!pilotState.pilots[slot] || pilotState.pilots[slot] == pilot);
  for (auto& row : pilot->fleet)
    if (!row[0][0].empty()) pilot->removeShip(std::string(row[0][0]), "");
  // The slot's files go only with the pilot that holds the slot.
  if (ownsSlot) {
    deleteFile(pilotFilePath(slot));
    deleteFile(pilotSavePath(slot));
    pilotState.pilots[slot] = nullptr;
  } else {
    printLog("pilot " + pilot->name + " does not hold slot " + std::to_string(slot) +
             "; the slot's files are kept");
  }
  if (pilotState.currentPilot == pilot) setCurrentPilot(nullptr);
}

VANTREL_SCRIPT_FUNCTIONS(pilotRoster) {
  // Pilots are made, loaded and deleted by the game's own menus only: no
  // content script may touch a player's files.
  script.function("pilotInventory", &pilotInventory);
  script.function("pilotInSlot", &pilotInSlot);
  script.function("parseConfigFileName", &parseConfigFileName);
}
