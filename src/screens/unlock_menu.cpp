/*
 * Gathers a pilot's unlockable chassis, components, colour schemes and hangar as menu entries, and
 * runs the deploy carousel over them until the player leaves. buildUnlockEntries sets each entry's
 * price and whether the pilot already owns it. buyUnlockEntry takes the points first and gives
 * them back if the unlock fails. runUnlockMenu refreshes the shown bank every frame, buys the
 * chosen entry, and on leaving saves the pilot and sets the pilots up again from its slot; scripts
 * reach it by name.
 */
#include "screens/unlock_menu.h"

#include <memory>

#include "base/log.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "pilot/ship_factory.h"
#include "platform/input.h"
#include "screens/deploy_screen.h"
#include "script/script_class.h"
#include "shell/launch_options.h"
#include "shell/paint_schemes.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "ui/modal_frame.h"

namespace {
// Key code 80 is the character code of 'P'.
constexpr int keyP = 80;
}

std::list<Ref<Entry>> buildUnlockEntries(Profile& pilot) {
  // 1. Every unlockable chassis in its stock "alpha" configuration, the
  // newest text in front.
  std::string text;
  chassisList().forEach([&](Chassis& chassis) {
    if (!chassis.unlockable) return;
    Ref<Ship> ship = makeShip(chassis.name, "ALPHA", "base", 0, "", 0, 0);
    if (ship) text = shipEntryText(ship, 0, 1) + text;
  });
  std::list<Ref<Entry>> entries = parseEntryList(text);
  for (const Ref<Entry>& entry : entries) {
    int unlocked = pilot.isShipUnlocked(entry->name);
    printLog("checking entry " + entry->name + "    unlocked? " + std::to_string(unlocked));
    entry->unlocked = unlocked;
    // An owned chassis shows as free.
    if (unlocked) entry->cost = 0;
  }
  // 2. Every unlockable component, at three times its cost.
  componentTemplates().forEach([&](Component& comp) {
    if (!comp.unlockable) return;
    Ref<Entry> entry = makeRef<Entry>();
    entry->entryClass = 1;
    entry->name = comp.name;
    entry->comptype = comp.componentClass;
    entry->desc = comp.desc;
    entry->needs_space = comp.needs_space;
    entry->shape = comp.shape;
    entry->cost = 3 * comp.cost;
    entry->unlocked = pilot.isComponentUnlocked(comp.name);
    entries.push_back(entry);
  });
  // 3. Colour schemes 3 to 7, for a pilot who has any.
  if (!pilot.colorList.empty())
    for (int scheme = 3; scheme <= 7; ++scheme) {
      Ref<Entry> entry = makeRef<Entry>();
      entry->entryClass = 2;
      entry->name = "Color Scheme";
      entry->scheme = scheme;
      // Prices rise with the scheme, so scheme 3 costs 900 and scheme 7 costs 2100.
      entry->cost = 300 * scheme;
      entry->unlocked = pilot.isColorUnlocked(scheme);
      PaintColour tone = paintColour(scheme, 1);
      entry->rgb = {tone.r, tone.g, tone.b};
      entries.push_back(entry);
    }
  // 4. The free-edit hangar.
  Ref<Entry> hangar = makeRef<Entry>();
  hangar->entryClass = 5;
  hangar->name = "Hangar";
  hangar->desc =
      "[    MENU OPTION   ]  Free modification of all unlocked ships and components. "
      "(Automatically unlocked when you beat the campaign)";
  hangar->cost = 10000;
  hangar->unlocked = pilot.hangarUnlocked;
  entries.push_back(hangar);
  return entries;
}

int buyUnlockEntry(Profile& pilot, Entry& entry) {
  // An owned item or one the pilot can't afford returns 0 untouched; with points equal to the cost
  // the purchase goes ahead and leaves 0.
  if (entry.unlocked || pilot.points < entry.cost) return 0;
  // The charge comes first, so that every save the unlock makes on its way
  // holds the charge too; a failed unlock gives the points back.
  pilot.points -= entry.cost;
  int done = 0;
  switch (entry.entryClass) {
    case 0:
      done = pilot.unlockShip(entry.name, "", 0);
      break;
    case 1:
      done = pilot.unlockComponent(entry.name, 0);
      break;
    case 2:
      // An owned scheme leaves done at 0, so the cost is refunded below.
      if (!pilot.isColorUnlocked(entry.scheme)) {
        pilot.unlockColor(entry.scheme);
        done = 1;
      }
      break;
    case 3:
      if (!pilot.isSaveUnlocked(entry.slot)) {
        pilot.unlockSave(entry.slot);
        done = 1;
      }
      break;
    case 5:
      // A class 5 entry counts only when it is the hangar; any other name is refunded.
      if (entry.name == "Hangar") {
        pilot.hangarUnlocked = 1;
        done = 1;
      }
      break;
    // Class 4 and unknown classes unlock nothing and are refunded.
    default:
      break;
  }
  if (!done) {
    pilot.points += entry.cost;
    printLog("could not unlock " + entry.name + "; nothing was charged");
    return 0;
  }
  // The unlock and its charge reach the pilot file together.
  pilot.save();
  entry.unlocked = 1;
  // Rebuilt in colour on the next draw.
  entry.gfx = nullptr;
  entry.halogfx = nullptr;
  return 1;
}

void runUnlockMenu() {
  Ref<Profile> pilot = pilotState.currentPilot;
  if (!pilot) {
    printLog("no pilot chosen: no unlock menu");
    return;
  }
  // 1. to 4.
  Ref<HUD_deploy> screen = makeRef<HUD_deploy>();
  screen->mode = 1;
  screen->entryList = buildUnlockEntries(*pilot);
  screen->bank = pilot->points;
  screen->init();
  // Input left from before the menu opened is dropped, so the first frame doesn't act on it.
  clearPendingInput();
  // 5. to 7.
  for (;;) {
    // Refreshed every frame so purchases and developer points show at once.
    screen->bank = pilot->points;
    int chosen = deployMenuFrame(*screen);
    // The points key is a developer's tool.
    if (launchOptions.developer && keyDown(keyP)) pilot->points += 100;
    if (chosen >= 0) {
      auto entry = screen->entryList.begin();
      // The index is clamped to the last entry, so choosing 12 in a list of 10 buys entry 9.
      std::advance(entry, std::min<std::size_t>(static_cast<std::size_t>(chosen),
                                                screen->entryList.size() - 1));
      if (entry != screen->entryList.end() && *entry) buyUnlockEntry(*pilot, **entry);
      // Cleared after every choice, whether or not the purchase succeeded, so the menu stays open.
      screen->launch = -1;
      screen->fadeTarget = 0;
    } else if (chosen == -2) {
      // Saving before setupPilots means the pilot is read back with every purchase in it.
      pilot->save();
      setupPilots(pilot->slot);
      return;
    }
  }
}

VANTREL_SCRIPT_FUNCTIONS(unlockMenu) {
  // Scripts start the menu by calling runUnlockMenu.
  script.function("runUnlockMenu", &runUnlockMenu);
}
