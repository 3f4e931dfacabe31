// Scripts reach the hangar, the deploy screen and the menu pixels by the
// names the game gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/script_registry.h"

namespace {

// Lists the member names of the registered script class with this name, in the registry's own
// order; an unknown class gives an empty list, so a missing class shows up as a failed comparison
// rather than a crash.
std::vector<std::string> memberNames(const char* className) {
  std::vector<std::string> names;
  if (const ScriptClass* found = scriptRegistry().findByName(className))
    for (const ScriptMember& member : found->members) names.push_back(member.name);
  return names;
}

TEST(HangarScriptApi, ScreensShowTheirMethodsInSlotOrderAndEveryField) {
  // The particle class is compared whole: all nine names, in this exact order.
  EXPECT_EQ(memberNames("MenuParticle"),
            (std::vector<std::string>{"draw", "update", "x", "y", "alpha", "size", "wid", "het",
                                      "drawMod"}));
  // Fetched once and used twice: its first part by position, then the whole list by search.
  std::vector<std::string> hangar = memberNames("HUD_hanger");
  // The hangar's first 23 members are compared in order, so a method moved to another slot fails
  // here; the fields after them are only looked for.
  std::vector<std::string> hangarMethods(hangar.begin(), hangar.begin() + 23);
  EXPECT_EQ(hangarMethods, (std::vector<std::string>{"updateShips",
                                                     "updateComps",
                                                     "updateCompsMisc",
                                                     "updateCompsColor",
                                                     "updateCompsRecycle",
                                                     "updatePaint",
                                                     "updatePaintButton",
                                                     "drawLower",
                                                     "drawLowerTooltip",
                                                     "drawLowerStats",
                                                     "drawSide",
                                                     "drawSideShips",
                                                     "drawSideShipConfigs",
                                                     "drawSideComps",
                                                     "drawPaint",
                                                     "drawShip",
                                                     "drawHeldComp",
                                                     "drawCompTile",
                                                     "recalcShipGfx",
                                                     "putComponentInInventory",
                                                     "removeComponentFromInventory",
                                                     "removeConfig",
                                                     "selcompClearDropCoords"}));
  // Each field may sit anywhere in the list; the streamed name tells which one is missing.
  for (const char* field : {"mode", "owner", "root", "bank", "recycle", "snark", "selShip",
                            "stockComp", "modifyComp", "modifyShip", "selcomp", "csize", "shipx",
                            "shipy", "newconfigB", "cschemeBList", "shipSList", "compSList"})
    EXPECT_NE(std::find(hangar.begin(), hangar.end(), field), hangar.end()) << field;
  // The deploy screen's names are only looked up, not ordered, so its members may be listed in any
  // order.
  std::vector<std::string> deploy = memberNames("HUD_deploy");
  for (const char* name :
       {"cycleSelection", "cycleConfig", "resetSelConfig", "launch", "mode", "entryList",
        "deployEntry", "selEntry", "selEntry_tween", "bank", "fadeCurrent", "fadeTarget", "launchB",
        "prevConfigB", "nextConfigB", "prevShipB", "nextShipB"})
    EXPECT_NE(std::find(deploy.begin(), deploy.end(), name), deploy.end()) << name;
  // Free functions come from the registry's own function list, not from any class.
  std::vector<std::string> functions;
  for (const ScriptMember& function : scriptRegistry().functions())
    functions.push_back(function.name);
  // Each of these must be registered under this name; their order is not checked.
  for (const char* name : {"openHangar", "addConfigButton", "deployMenuFrame", "runUnlockMenu",
                           "updateMenuParticles", "drawMenuParticles"})
    EXPECT_NE(std::find(functions.begin(), functions.end(), name), functions.end()) << name;
}

}  // namespace
