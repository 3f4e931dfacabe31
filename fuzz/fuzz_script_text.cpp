// Feeds arbitrary bytes as a script file: the comment rule, the compiler and
// a short run against game objects must report errors, never crash, and never
// run away (tight instruction and memory limits).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fatal_error.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "script/named_timers.h"
#include "script/obj_map.h"
#include "script/script_index.h"
#include "script/var_array.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text =
      scriptTextFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  resetScriptEngine();
  muteScriptErrors(true);
  scriptState();
  setScriptInstructionLimit(20'000);
  setScriptMemoryLimit(8u << 20);
  Ref<Timer> timer = makeRef<Timer>();
  Ref<VarArray> vars = makeRef<VarArray>();
  Ref<ObjMap> objects = makeRef<ObjMap>();
  registerObject(timer.get(), "timer");
  registerObject(vars.get(), "vars");
  registerObject(objects.get(), "objects");
  try {
    Ref<TLuaClass> compiled = TLuaClass::Create(text, "fuzz");
    if (compiled) {
      Ref<TLuaObject> object = TLuaObject::Create(compiled.get(), timer.get());
      object->Invoke("update", {ScriptArgument(1), ScriptArgument("x")});
    }
  } catch (const FatalError&) {
    // A fatal script error (a write to a missing field, a full VarArray) ends the game cleanly.
  }
  objects->map.clear();  // a script may have stored the map in itself
  resetScriptEngine();
  return 0;
}
