// Scripts reach the battle HUD and the game-over screen by the names the
// game gives their fields and methods (what `vantrel --script-api` prints).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud_test_support.h"
#include "screens/hud_game.h"
#include "screens/hud_gameover.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "script/script_registry.h"

namespace {

// Returns the member names in registry order. An unknown class gives an empty vector, so the
// comparison fails instead of dereferencing null.
std::vector<std::string> memberNames(const char* className) {
  std::vector<std::string> names;
  if (const ScriptClass* scriptClass = scriptRegistry().findByName(className))
    for (const ScriptMember& member : scriptClass->members) names.push_back(member.name);
  return names;
}

// The expected vectors pin both names and order. Renaming, reordering or adding a member anywhere
// in either class changes the result.
TEST(HudScriptApi, BattleHudAndGameOverShowEveryName) {
  // Comparing base pointers checks that both classes are registered as subclasses of HUD.
  EXPECT_EQ(scriptRegistry().findByName("HUD_game")->base, scriptRegistry().findByName("HUD"));
  EXPECT_EQ(
      memberNames("HUD_game"),
      (std::vector<std::string>{
          "backdrop_name", "backdrop_gfx", "terrain",      "minimalHUD",      "pointCount",
          "pointNew",      "pointTween",   "faction",      "armour",          "armourMax",
          "points",        "barrier",      "barrierMax",   "overheat",        "emp",
          "armourTween",   "shieldTween",  "mtween",       "alpha",           "fadeCurrent",
          "flashText",     "intro_tween",  "map_toggle",   "beacons",         "gunblips",
          "drawinfo",      "bossFriendly", "bossName",     "bossHP",          "bossTween",
          "shieldbar_gfx", "radar_gfx",    "radararc_gfx", "beacon_gfx",      "pointcounter_gfx",
          "bosscap_gfx",   "initBackdrop", "getTerrain",   "syncToNetObject", "draw_postproduction",
          "draw_backdrop", "draw_cursor",  "draw_beacons"}));
  EXPECT_EQ(scriptRegistry().findByName("HUD_gameover")->base, scriptRegistry().findByName("HUD"));
  EXPECT_EQ(memberNames("HUD_gameover"), (std::vector<std::string>{"initialized",
                                                                   "mode",
                                                                   "alpha",
                                                                   "pship",
                                                                   "mapname",
                                                                   "savedShip",
                                                                   "saved",
                                                                   "getpoints",
                                                                   "profilepoints",
                                                                   "shippoints",
                                                                   "displaypoints",
                                                                   "restartCost",
                                                                   "restartAvailable",
                                                                   "saveshipB",
                                                                   "exitB",
                                                                   "restartB",
                                                                   "continueB",
                                                                   "resetB",
                                                                   "point_gfx",
                                                                   "medpoint_gfx",
                                                                   "bigpoint_gfx",
                                                                   "updateExitButtons"}));
}

// The script engine is reset before and after each test, so objects registered by one test do not
// outlive it.
class HudScript : public ::testing::Test {
 protected:
  void SetUp() override { resetScriptEngine(); }
  void TearDown() override { resetScriptEngine(); }
  // Compiles source as class "test" and calls f on a new object. A compile error returns "did not
  // compile", and a failed or valueless call returns "failed", so a mismatch shows which stage
  // broke.
  std::string run(const std::string& source) {
    Ref<TLuaClass> compiled = TLuaClass::Create(source, "test");
    if (!compiled) return "did not compile";
    return TLuaObject::Create(compiled.get(), nullptr)->Invoke("f").value_or("failed");
  }
};

TEST_F(HudScript, ScriptsReadAndWriteTheHudsFields) {
  Ref<HUD_game> hud = makeRef<HUD_game>();
  Ref<HUD_gameover> over = makeRef<HUD_gameover>();
  HudPlayerObjectMaker maker;
  HudBattleValues values;
  values.bossName = "WARDEN";
  maker.write(values);
  // These names become the globals hud, over and player inside the script.
  registerObject(hud.get(), "hud");
  registerObject(over.get(), "over");
  registerObject(&maker.object(), "player");
  // getTerrain reads "|rock:50,50|ice:49,51", which puts rock at terrain[50][50] and ice at
  // [49][51]. Syncing to the player copies WARDEN and the default armour 18. Syncing to nil leaves
  // those values in place, as the expected string shows. The length 2 matches the two backdrop
  // slots the maker sets.
  EXPECT_EQ(run("function f()\n"
                "  hud.getTerrain('|rock:50,50|ice:49,51')\n"
                "  hud.syncToNetObject(player)\n"
                "  hud.syncToNetObject(nil)\n"
                "  hud.flashText = 'WAVE 2'\n"
                "  hud.map_toggle = 1\n"
                "  over.restartCost = 250\n"
                "  return hud.terrain[50][50] .. ',' .. hud.terrain[49][51] .. ',' ..\n"
                "         hud.bossName .. ',' .. hud.armour .. ',' .. #hud.backdrop_name\n"
                "end"),
            "rock,ice,WARDEN,18,2");
  // Assignments made in Lua land in the C++ fields.
  EXPECT_EQ(hud->flashText, "WAVE 2");
  EXPECT_EQ(hud->map_toggle, 1);
  EXPECT_EQ(over->restartCost, 250);
}

}  // namespace
