/*
 * Compiles script source into chunks kept in the engine registry, builds a separate environment
 * table for each script object, runs the chunk's top level in it, and later calls that
 * environment's functions by name for the game. Each TLuaClass and TLuaObject stores a registry
 * reference together with the engine generation at which it was made. Each use compares that stamp
 * with the current generation, so after a reset an old object pushes nil, releases nothing and
 * returns no result. Load and run errors are written out through the bridge's report functions
 * rather than returned.
 */
#include "script/lua_script.h"

#include <lua.hpp>

#include "script/lua_bridge.h"

namespace {

// Reads the error value on top of the stack without popping it. lua_tolstring also turns a number
// into text, while a table or any other non-string value gives the fixed placeholder.
std::string errorMessage(lua_State* state) {
  std::size_t length = 0;
  const char* text = lua_tolstring(state, -1, &length);
  return text ? std::string(text, length) : std::string("(error object is not a string)");
}

// Looks a missing name up on the host (upvalue 1), then among the globals (upvalue 2).
int environmentIndex(lua_State* state) {
  // Index 2 is the missing key. The host is read through its handle's own lookup, so a host field
  // or method hides a global of the same name; the globals are read raw, and a name found in
  // neither gives nil.
  lua_pushvalue(state, 2);
  lua_gettable(state, lua_upvalueindex(1));
  if (!lua_isnil(state, -1)) return 1;
  lua_pop(state, 1);
  lua_pushvalue(state, 2);
  lua_rawget(state, lua_upvalueindex(2));
  return 1;
}

void pushArgument(lua_State* state, const ScriptArgument& argument) {
  struct Push {
    lua_State* state;
    void operator()(std::monostate) const { lua_pushnil(state); }
    void operator()(double number) const { lua_pushnumber(state, number); }
    void operator()(const std::string& text) const {
      lua_pushlstring(state, text.data(), text.size());
    }
    void operator()(const Ref<Object>& object) const {
      pushScriptObject(state, object.get(), typeid(Object));
    }
    void operator()(const std::vector<ScriptArgument>& array) const {
      // Element i is stored at key i, so the first element sits at key 0, where ipairs, which
      // starts at 1, does not reach it.
      lua_createtable(state, 0, static_cast<int>(array.size()));
      for (std::size_t i = 0; i < array.size(); ++i) {
        pushArgument(state, array[i]);
        lua_rawseti(state, -2, static_cast<int>(i));
      }
    }
  };
  std::visit(Push{state}, argument.value);
}

}  // namespace

Ref<TLuaClass> TLuaClass::Create(std::string_view source, std::string_view chunkName) {
  lua_State* state = scriptState();
  std::string message;
  // A first byte equal to the first byte of Lua's binary-chunk signature marks precompiled
  // bytecode; such source is refused before loading and reported like a compile error.
  if (!source.empty() && source[0] == LUA_SIGNATURE[0]) {
    message = "precompiled chunks are not accepted";
  } else {
    std::string name(1, '=');  // "=": messages show the chunk name as it is
    name.append(chunkName);
    if (luaL_loadbuffer(state, source.data(), source.size(), name.c_str()) == 0) {
      Ref<TLuaClass> compiled(new TLuaClass());
      // luaL_ref pops the compiled function and keeps it alive in the registry until the
      // destructor releases it.
      compiled->chunk_ = luaL_ref(state, LUA_REGISTRYINDEX);
      compiled->generation_ = scriptEngineGeneration();
      compiled->chunkName_ = std::string(chunkName);
      return compiled;
    }
    message = errorMessage(state);
    lua_pop(state, 1);
  }
  reportScriptCompileError(message);
  return nullptr;
}

TLuaClass::~TLuaClass() {
  // After a reset the reference belongs to a closed state, so it is released only while the
  // generation still matches.
  if (usable()) luaL_unref(scriptState(), LUA_REGISTRYINDEX, chunk_);
}

bool TLuaClass::usable() const {
  return generation_ == scriptEngineGeneration();
}

Ref<TLuaObject> TLuaObject::Create(TLuaClass* scriptClass, Object* host) {
  if (!scriptClass || !scriptClass->usable()) return nullptr;
  lua_State* state = scriptState();
  Ref<TLuaObject> made(new TLuaObject());

  lua_createtable(state, 0, 4);
  int environment = lua_gettop(state);
  lua_pushvalue(state, environment);
  lua_setfield(state, environment, "self");
  // A null host pushes the shared null handle, so super is a handle in both cases.
  pushScriptObject(state, host, typeid(Object));
  lua_setfield(state, environment, "super");
  lua_createtable(state, 0, 1);
  // With a host, missing names go through environmentIndex, with the host handle and the globals
  // table as its two upvalues; without a host, the globals table itself serves as __index. There
  // is no __newindex, so assignments land in the environment.
  if (host) {
    pushScriptObject(state, host, typeid(Object));
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    lua_pushcclosure(state, environmentIndex, 2);
  } else {
    lua_pushvalue(state, LUA_GLOBALSINDEX);
  }
  lua_setfield(state, -2, "__index");
  lua_setmetatable(state, environment);
  lua_pushvalue(state, environment);
  // The reference is taken before the top level runs, so the object stays usable even when that
  // run fails.
  made->environment_ = luaL_ref(state, LUA_REGISTRYINDEX);
  made->generation_ = scriptEngineGeneration();

  // The top level runs once, in this object's environment.
  lua_rawgeti(state, LUA_REGISTRYINDEX, scriptClass->chunkReference());
  lua_pushvalue(state, environment);
  lua_setfenv(state, -2);
  // Removing the environment copy below the chunk leaves the chunk alone on top, ready to be
  // called with no arguments.
  lua_remove(state, environment);
  if (callScriptProtected(state, 0, 0) != 0) {
    reportScriptError(errorMessage(state));
    lua_pop(state, 1);
  }
  return made;
}

TLuaObject::~TLuaObject() {
  if (generation_ == scriptEngineGeneration())
    luaL_unref(scriptState(), LUA_REGISTRYINDEX, environment_);
}

void TLuaObject::pushEnvironment() const {
  lua_State* state = scriptState();
  if (generation_ == scriptEngineGeneration())
    lua_rawgeti(state, LUA_REGISTRYINDEX, environment_);
  else
    lua_pushnil(state);
}

std::optional<std::string> TLuaObject::Invoke(std::string_view function,
                                              const std::vector<ScriptArgument>& arguments) {
  // A stale object gives no result without touching the new state.
  if (generation_ != scriptEngineGeneration()) return std::nullopt;
  lua_State* state = scriptState();
  int top = lua_gettop(state);
  lua_rawgeti(state, LUA_REGISTRYINDEX, environment_);
  lua_pushlstring(state, function.data(), function.size());
  // This is a raw get, so only names stored in the environment itself count, never the host's
  // members or the globals reached through __index.
  lua_rawget(state, -2);
  lua_remove(state, -2);
  if (!lua_isfunction(state, -1)) {
    lua_settop(state, top);
    return std::nullopt;
  }
  for (const ScriptArgument& argument : arguments) pushArgument(state, argument);
  if (callScriptProtected(state, static_cast<int>(arguments.size()), 1) != 0) {
    reportScriptError(errorMessage(state));
    lua_settop(state, top);
    return std::nullopt;
  }
  std::optional<std::string> result;
  int kind = lua_type(state, -1);
  // A number comes back as its text, so 3 gives "3". Booleans, tables and other non-nil values
  // give an empty string, and nil gives no result.
  if (kind == LUA_TSTRING || kind == LUA_TNUMBER) {
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    result = std::string(text, length);
  } else if (kind != LUA_TNIL) {
    result = std::string();
  }
  // Restores the stack height taken on entry, dropping the result.
  lua_settop(state, top);
  return result;
}
