#pragma once
// A pilot: the player's identity between runs. A pilot owns a fleet of ship
// configurations (the files of the configuration folder whose owner is the
// pilot), an arsenal of unlocked components, unlocked maps, colour schemes and
// campaign save slots, a point balance to spend on unlocks and the pixels
// collected in the campaign. Up to four pilots live side by side, one per
// slot, each in its own pilot file "0<slot>.pilot" (see pilot_file.h).
//
// Tables have fixed room: 255 chassis rows of 255 configurations, 255 arsenal
// names. Adding beyond that is refused with a log line; nothing already held
// is overwritten.

#include <array>
#include <list>
#include <string>

#include "base/object.h"

class Profile : public Object {
 public:
  static constexpr int tableSize = 255;

  // Writes the pilot file whole or not at all; 1 when written. When this is
  // the current pilot, the option "current_pilot" is set to its name.
  int save();
  // Enters a configuration into the fleet: {row, column}, or {-1, -1} when
  // the chassis row already lists it (ignoring case) or the table is full.
  std::array<int, 2> addShip(const std::string& chassis, const std::string& config);
  // Removes one configuration of a chassis (every one when config is "")
  // from the fleet and deletes its configuration files.
  int removeShip(const std::string& chassis, const std::string& config);
  // Gives the pilot a chassis with a configuration (the stock one copied as
  // the pilot's own) and unlocks its unlockable components; 1 on success.
  int unlockShip(const std::string& name, const std::string& config, int announce);
  // Adds a component to the arsenal and saves; "" picks a random unowned
  // unlockable one. 1 when a name was added.
  int unlockComponent(const std::string& name, int announce);
  // Every unlockable component and chassis, silently.
  void unlockUnlockables();
  // Every component and chassis, silently.
  void unlockEverything();
  // Adds lower(key) to the unlocked maps and saves when it is new.
  void unlockMap(const std::string& key);
  // Adds the scheme's decimal text to the colour list (no save).
  void unlockColor(int scheme);
  // Adds the slot's decimal text to the save-slot list (no save).
  void unlockSave(int n);
  int isShipUnlocked(const std::string& name);
  int isComponentUnlocked(const std::string& name);
  int isMapUnlocked(const std::string& key);
  // Scheme 0 always; these two consult the current pilot, as their callers expect.
  int isColorUnlocked(int scheme);
  int isSaveUnlocked(int n);
  // Names the pilot may buy or fit: the free playable templates matching the
  // type, then the arsenal names matching it, without the excluded names.
  std::list<std::string> purchasableComponents(std::list<std::string>& exclude,
                                               const std::string& type);
  // Up to `count` different purchasable names, drawn with a weight that
  // favours components whose cost lies near targetCost.
  std::list<std::string> selectPurchasableComponentsByCost(int count, int targetCost,
                                                           std::list<std::string>& exclude,
                                                           const std::string& type);

  std::string name;  // upper-case
  int slot = 0;      // 0..3, selects the file names
  int reservedFlag = 0;
  std::array<std::string, tableSize> arsenal;
  // [row, column, 0] the chassis name, [row, column, 1] the configuration
  // name, both lower-case; "" marks a free cell.
  std::array<std::array<std::array<std::string, 2>, tableSize>, tableSize> fleet;
  std::list<std::string> mapList;
  std::list<std::string> colorList;
  std::list<std::string> slotList;
  int hangarUnlocked = 0;
  int points = 0;
  int pixels = 30;
};

// The pilot file's path for a slot: pilotsDir + "0" + slot + ".pilot".
std::string pilotFilePath(int slot);
// The campaign save of a slot: pilotsDir + "0" + slot + ".game".
std::string pilotSavePath(int slot);
