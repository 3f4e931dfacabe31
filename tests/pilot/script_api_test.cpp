// Scripts reach every field and method of pilots and menu entries, and the
// pilot functions, by the names the game gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/script_registry.h"

namespace {

// Member names must match exactly and in this order, so adding, renaming or reordering any bound
// member of Profile or Entry fails here.
TEST(PilotScriptApi, ProfileAndEntryShowEveryNameInOrder) {
  struct Expected {
    const char* className;
    std::vector<std::string> members;
  } expected[] = {
      {"Profile",
       {"name",
        "slot",
        "reservedFlag",
        "arsenal",
        "fleet",
        "mapList",
        "colorList",
        "slotList",
        "hangarUnlocked",
        "points",
        "pixels",
        "save",
        "addShip",
        "removeShip",
        "unlockShip",
        "unlockComponent",
        "unlockUnlockables",
        "unlockEverything",
        "unlockMap",
        "unlockColor",
        "unlockSave",
        "isShipUnlocked",
        "isComponentUnlocked",
        "isMapUnlocked",
        "isColorUnlocked",
        "isSaveUnlocked",
        "purchasableComponents",
        "selectPurchasableComponentsByCost"}},
      {"Entry", {"class",    "name",        "cost",        "unlocked",  "config",     "gfx",
                 "halogfx",  "gfxPath",     "color",       "armourMax", "barrierMax", "speedMax",
                 "juiceMax", "turnRate",    "abilityList", "gunList_1", "gunList_2",  "comptype",
                 "desc",     "needs_space", "shape",       "rgb",       "scheme",     "slot",
                 "prefix",   "mapname",     "draw",        "draw_halo", "draw_cost"}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.className);
    // A class that is not registered gives null, which stops this case.
    const ScriptClass* found = scriptRegistry().findByName(e.className);
    ASSERT_TRUE(found);
    std::vector<std::string> names;
    // Members are collected in registry order, since the comparison with the expected list checks
    // order too.
    for (const ScriptMember& member : found->members) names.push_back(member.name);
    EXPECT_EQ(names, e.members);
  }
  // Free functions are checked by presence or absence only, so their order in the registry does
  // not matter.
  std::vector<std::string> functions;
  for (const ScriptMember& function : scriptRegistry().functions())
    functions.push_back(function.name);
  for (const char* name : {"pilotInventory", "pilotInSlot", "parseConfigFileName", "parseEntryList",
                           "entryListToArray"})
    EXPECT_NE(std::find(functions.begin(), functions.end(), name), functions.end()) << name;
  // What makes, loads, rewrites or deletes a player's files is the game's own.
  for (const char* name : {"setupPilots", "createPilot", "deletePilot", "deleteShipConfig",
                           "saveShipConfig", "deleteShipConfigOf"})
    EXPECT_EQ(std::find(functions.begin(), functions.end(), name), functions.end()) << name;
}

}  // namespace
