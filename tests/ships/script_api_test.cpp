// Scripts reach every field and method of components and chassis by the
// names the game gives them (what `vantrel --script-api` prints).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/script_registry.h"

namespace {

// Each class's members must match the list in count and in order, since every index is compared.
TEST(ScriptApi, ComponentsFortificationsAndChassisShowEveryName) {
  struct Expected {
    const char* className;
    std::vector<std::string> members;
  } expected[] = {
      {"Fortification", {"radius", "DR", "collision", "normal", "reverse"}},
      {"Component", {"name",        "desc",        "x",
                     "y",           "shape",       "rot",
                     "class",       "mass",        "bonus",
                     "fortify",     "abilityName", "drawActivateControl",
                     "weapon",      "alt",         "freedom",
                     "needs_space", "plugged",     "accepts_addons",
                     "addon",       "addonList",   "locked",
                     "playable",    "unlockable",  "cost",
                     "special",     "copyComp",    "makeString",
                     "fromString",  "addWeapon",   "addPreq",
                     "addFortify",  "setAddon",    "setShape",
                     "setTile",     "setEmpty",    "getOffsetX",
                     "getOffsetY"}},
      {"Chassis",
       {"name",
        "displayName",
        "fileName",
        "desc",
        "gfxFile",
        "animated",
        "hitScale",
        "cshape",
        "compList",
        "cshapeorigin",
        "mass",
        "class",
        "stat",
        "bonus",
        "behavior",
        "emitFX",
        "trailRGB",
        "trailScale",
        "explodeSound",
        "explodeNum",
        "explodeShake",
        "material",
        "debrisRGB",
        "dropShipList",
        "dropItemList",
        "backstabbable",
        "iconable",
        "bio",
        "ord",
        "stationary",
        "invulnerable",
        "ignoreShipCollisions",
        "ignoreShotCollisions",
        "minimap",
        "unlockable",
        "special",
        "cost",
        "custom",
        "copyChassis",
        "load_cshape",
        "setTileFromColor",
        "add_dropship",
        "add_comp",
        "add_item",
        "setTrailRGB",
        "setDebrisRGB",
        "setExplodeSound",
        "GFP"}},
  };
  for (const Expected& e : expected) {
    const ScriptClass* scriptClass = scriptRegistry().findByName(e.className);
    ASSERT_TRUE(scriptClass) << e.className;
    // The sizes are checked first and fatally, so e.members[at++] below never reads past the list.
    ASSERT_EQ(scriptClass->members.size(), e.members.size()) << e.className;
    std::size_t at = 0;
    for (const ScriptMember& member : scriptClass->members)  // in the game's slot order
      EXPECT_EQ(member.name, e.members[at++]) << e.className;
  }
  // Free function names, collected once so each name below is a plain search.
  std::vector<std::string> functions;
  for (const ScriptMember& function : scriptRegistry().functions())
    functions.push_back(function.name);
  // These two functions must be reachable from scripts.
  for (const char* name : {"newComponent", "drawComponentTooltip"})
    EXPECT_NE(std::find(functions.begin(), functions.end(), name), functions.end()) << name;
  // Content scripts never reload or rewrite the chassis and components.
  for (const char* name :
       {"loadAllComponents", "loadAllChassis", "deleteChassis", "writeChassisShape"})
    EXPECT_EQ(std::find(functions.begin(), functions.end(), name), functions.end()) << name;
}

}  // namespace
