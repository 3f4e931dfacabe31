/*
 * Runs a Lua function against a current pilot. It checks that scripts call Profile methods through
 * currentPilot, read the arrays those methods return, write fields back, and reach pilotInSlot and
 * parseConfigFileName.
 */
#include "pilot_fixture.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "script/script_index.h"

namespace {

using PilotScripts = PilotTest;

TEST_F(PilotScripts, ScriptsReachTheCurrentPilotAndWhatItsMethodsReturn) {
  resetScriptTables();
  resetScriptEngine();
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  pilotState.pilots[0] = pilot;
  setCurrentPilot(pilot);
  // Returned arrays are indexed from 0 as in C++. The repeated configuration in other case gives
  // -1, parts[2] is the configuration, and an empty slot yields nil for name.
  Ref<TLuaClass> compiled = TLuaClass::Create(R"(
    function f()
      local at = currentPilot.addShip('Lamjet', 'alpha')
      local again = currentPilot.addShip('LAMJET', 'ALPHA')
      local parts = parseConfigFileName('pilot_lamjet_my.config.ship')
      currentPilot.points = 250
      return at[0] .. ',' .. at[1] .. ',' .. again[0] .. ',' .. parts[2] .. ',' ..
             currentPilot.fleet[0][0][0] .. ',' .. pilotInSlot(0).name .. ',' ..
             tostring(pilotInSlot(7).name)
    end)",
                                              "test");
  ASSERT_TRUE(compiled);
  Ref<TLuaObject> object = TLuaObject::Create(compiled.get(), nullptr);
  EXPECT_EQ(object->Invoke("f").value_or("<none>"), "0,0,-1,my,lamjet,ACE,nil");
  EXPECT_EQ(pilot->points, 250);
  // The script object and compiled class are dropped before the tables and engine are reset, in
  // that order.
  object = nullptr;
  compiled = nullptr;
  resetScriptTables();
  resetScriptEngine();
}

}  // namespace
