// Creating a pilot and the free-edit hangar's component stock.
#include <cctype>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_names.h"
#include "pilot/pilot_roster.h"
#include "ships/component.h"
#include "ui/shows.h"

// The name is checked as given, case ignored, and stored upper-cased: "ace7" becomes pilot "ACE7".
// The slot is range-checked before it indexes `damagedFiles` below.
Ref<Profile> createPilot(const std::string& name, int slot, int welcome) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (slot < 0 || slot >= pilotSlotCount || !pilotNameProblem(name, slot).empty()) {
    printLog("cannot create pilot '" + name.substr(0, 40) + "' in slot " + std::to_string(slot) +
             ": a pilot name is 1 to " + std::to_string(maxPilotNameLength) +
             " letters and digits, not base, null, template, a mission's or another pilot's name");
    return nullptr;
  }
  // A file in the slot that the game could neither read nor move aside is
  // never written over.
  if (pilotState.damagedFiles[static_cast<std::size_t>(slot)] == pilotFilePath(slot) &&
      fileExists(pilotFilePath(slot))) {
    // `damagedFiles` holds the slot's own path only when the unreadable file could not be moved
    // aside. After a successful move it holds the other name, so a new pilot may be written.
    printLog("cannot create pilot '" + upper + "' in slot " + std::to_string(slot) + ": " +
             pilotFilePath(slot) + " is there and was not read; it is not written over");
    return nullptr;
  }
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = upper;
  pilot->slot = slot;
  if (welcome) showBanner("WELCOME NEW PILOT " + upper + "!", 2600, 1, 3);
  // The starting chassis each get configuration "alpha". Colours, save slot and points are set
  // before the single `save`, because `unlockColor` and `unlockSave` do not save by themselves.
  for (const char* chassis : {"Lamjet", "Warbird", "Zukhov"})
    pilot->unlockShip(chassis, "alpha", 0);
  for (int scheme : {1, 2, 3}) pilot->unlockColor(scheme);
  pilot->unlockSave(0);
  pilot->points = 1000;
  pilot->save();
  return pilot;
}

// Each source gets one copy, and that same copy is pushed `count` times, so with count 3 the list
// holds three references to one object. Arsenal components come first, then templates. A playable,
// not unlockable component that is also in the arsenal appears twice as often. A null pilot yields
// only templates, and a count of 0 or less yields an empty list.
std::list<Ref<Component>> pilotInventory(const Ref<Profile>& pilot, int count) {
  std::list<Ref<Component>> stock;
  auto enter = [&](Component& source) {
    Ref<Component> copy = makeRef<Component>();
    copy->copyComp(&source, "");
    for (int i = 0; i < count; ++i) stock.push_back(copy);
  };
  if (pilot)
    for (const std::string& held : pilot->arsenal)
      if (!held.empty())
        if (Component* source = findComponentTemplate(held)) enter(*source);
  componentTemplates().forEach([&](Component& source) {
    if (source.playable && !source.unlockable) enter(source);
  });
  return stock;
}
