#include "ships/content_script.h"

#include <lua.hpp>

#include "base/fatal_error.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"

bool runContentScriptInit(scriptIndex& table, const std::string& fileName, const std::string& path,
                          Object* object, const std::string& globalName, std::string* problem) {
  int slot = table.produce(fileName, path);
  Ref<TLuaObject> script = table.index[slot];
  if (!script) {
    if (problem) *problem = "the script does not compile";
    return false;
  }
  registerObject(object, globalName);
  lua_State* state = scriptState();
  int top = lua_gettop(state);
  script->pushEnvironment();
  lua_pushliteral(state, "init");
  lua_rawget(state, -2);  // its own init, not a global of that name
  lua_remove(state, -2);
  if (!lua_isfunction(state, -1)) {
    lua_settop(state, top);
    if (problem) *problem = "the script defines no init function";
    return false;
  }
  int status = 0;
  try {
    status = callScriptProtected(state, 0, 0);
  } catch (const FatalError& fatal) {
    // Content a modder made must not end the game at start-up: the file is
    // reported and loading goes on with the next one.
    lua_settop(state, top);
    if (problem) *problem = std::string("init stopped with an error: ") + fatal.what();
    return false;
  }
  if (status != 0) {
    std::string message = lua_isstring(state, -1) ? lua_tostring(state, -1) : "unknown error";
    reportScriptError(message);
    lua_settop(state, top);
    if (problem) *problem = "init stopped with an error: " + message;
    return false;
  }
  lua_settop(state, top);
  return true;
}

bool hasStructureCharacters(const std::string& text) {
  return text.find_first_of("[]{}") != std::string::npos;
}
