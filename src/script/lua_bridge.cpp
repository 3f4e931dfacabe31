#include "script/lua_bridge.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/object.h"
#include "script/script_error_count.h"
#include "script/script_registry.h"
#include "script/script_values.h"

namespace {

constexpr std::uint32_t handleMagic = 0x48414e44;  // "HAND"
constexpr std::uint32_t viewMagic = 0x56494557;    // "VIEW"
constexpr int hookInterval = 1000;                 // instructions between guard checks

// A class's member names, found by the address of the name's text. Lua keeps
// one copy of each distinct string, and the member table holds every member
// name for as long as the engine lives, so a key whose text sits at a member
// name's address is that name, and a key equal to a member name sits there:
// the lookup needs no hashing of the text and no call into the engine.
class MemberFinder {
 public:
  void add(const char* name, const ScriptMember* member) { entries_.push_back({name, member}); }
  // Sizes the table (twice the names, a power of two) and fills it.
  void seal() {
    std::size_t size = 8;
    while (size < entries_.size() * 2) size *= 2;
    slots_.assign(size, Entry{});
    mask_ = size - 1;
    for (const Entry& entry : entries_) {  // a later entry of a name replaces it
      std::size_t at = slotOf(entry.name);
      while (slots_[at].name && slots_[at].name != entry.name) at = (at + 1) & mask_;
      slots_[at] = entry;
    }
    entries_.clear();
  }
  // The member whose name's text is at `name`; null for any other key.
  const ScriptMember* find(const char* name) const {
    if (!name) return nullptr;
    for (std::size_t at = slotOf(name);; at = (at + 1) & mask_) {
      const Entry& entry = slots_[at];
      if (entry.name == name) return entry.member;
      if (!entry.name) return nullptr;
    }
  }

 private:
  struct Entry {
    const char* name = nullptr;
    const ScriptMember* member = nullptr;
  };
  std::size_t slotOf(const char* name) const {
    auto bits = reinterpret_cast<std::uintptr_t>(name);
    return static_cast<std::size_t>((bits >> 4) ^ (bits >> 12)) & mask_;
  }
  std::vector<Entry> entries_;
  std::vector<Entry> slots_;
  std::size_t mask_ = 0;
};

// The userdata of a handle: the object (one reference held), its class, and
// the finder of the class's member names.
struct Handle {
  std::uint32_t magic;
  Object* object;
  const ScriptClass* scriptClass;
  const MemberFinder* members;
};

// The userdata of a container view: the owner (one reference held) keeps the container alive.
struct View {
  std::uint32_t magic;
  Object* owner;
  void* container;
  const ContainerViewOps* ops;
};

// Keys of the bridge's own entries in the Lua registry.
char handleCacheKey;
char nullHandleKey;
char viewMetatableKey;

struct Engine {
  lua_State* state = nullptr;
  unsigned generation = 1;
  std::size_t memoryInUse = 0;
  std::size_t memoryLimit = defaultScriptMemoryLimit;
  long instructionLimit = defaultScriptInstructionLimit;
  long instructionsRun = 0;
  int callDepth = 0;
  bool errorsMuted = false;
  std::optional<std::string> pendingFatal;
  // The member finder of each class whose handles this state has made.
  std::unordered_map<const ScriptClass*, std::unique_ptr<MemberFinder>> memberFinders;
};

Engine engine;

void* limitedAllocate(void*, void* block, std::size_t oldSize, std::size_t newSize) {
  if (newSize == 0) {
    std::free(block);
    engine.memoryInUse -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && engine.memoryInUse + (newSize - oldSize) > engine.memoryLimit)
    return nullptr;
  void* grown = std::realloc(block, newSize);
  if (grown) engine.memoryInUse = engine.memoryInUse - oldSize + newSize;
  return grown;
}

int panicHandler(lua_State* state) {
  const char* message = lua_tostring(state, -1);
  throw FatalError(std::string("script engine failure: ") + (message ? message : "unknown"));
}

void instructionGuard(lua_State* state, lua_Debug*) {
  engine.instructionsRun += hookInterval;
  if (engine.instructionLimit <= 0 || engine.instructionsRun <= engine.instructionLimit) return;
  // From now on every instruction fails, so a script that catches the error
  // with pcall is stopped again at once, up to the game's own call.
  lua_sethook(state, instructionGuard, LUA_MASKCOUNT, 1);
  luaL_where(state, 0);
  lua_pushfstring(state, "script stopped: it ran more than %d instructions without returning",
                  static_cast<int>(engine.instructionLimit));
  lua_concat(state, 2);
  lua_error(state);
}

std::string keyText(lua_State* state, int index) {
  int kind = lua_type(state, index);
  if (kind == LUA_TSTRING || kind == LUA_TNUMBER) {
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return std::string(text, length);
  }
  return std::string("(") + lua_typename(state, kind) + ")";
}

// ---- handles ----

int boundMethodCall(lua_State* state) {
  auto* handle = static_cast<Handle*>(lua_touserdata(state, lua_upvalueindex(1)));
  auto* member = static_cast<const ScriptMember*>(lua_touserdata(state, lua_upvalueindex(2)));
  return scriptEdge(state,
                    [&] { return member->call(state, handle->object, member->callee.bytes); });
}

// A handle's lookups: its metatable's __index is the object's own table of
// bound methods and container views (filled as scripts use them, so a method
// call costs one table read); a name not there comes here, with that table at
// index 1. Each handle has its own copy of this closure, holding the handle,
// so a field read finds the object and its class's names at once.
int handleIndex(lua_State* state) {
  auto* handle = static_cast<Handle*>(lua_touserdata(state, lua_upvalueindex(1)));
  const ScriptMember* member = handle->members->find(lua_tolstring(state, 2, nullptr));
  if (!member) {
    lua_pushnil(state);  // no such name
    return 1;
  }
  if (!member->isMethod)
    return scriptEdge(state, [&] {
      member->get(state, handle->object, *member);
      if (member->type->kind >= ScriptTypeKind::array) {
        // A container's view never changes: keep it beside the bound methods.
        lua_pushlstring(state, member->name.data(), member->name.size());
        lua_pushvalue(state, -2);
        lua_rawset(state, 1);
      }
      return 1;
    });
  // Bind the method to the object once; the closure holds the handle (which
  // the method table's slot 1 holds).
  lua_rawgeti(state, 1, 1);
  lua_pushlightuserdata(state, const_cast<ScriptMember*>(member));
  lua_pushcclosure(state, boundMethodCall, 2);
  lua_pushlstring(state, member->name.data(), member->name.size());
  lua_pushvalue(state, -2);
  lua_rawset(state, 1);
  return 1;
}

int handleNewIndex(lua_State* state) {
  auto* handle = static_cast<Handle*>(lua_touserdata(state, 1));
  const ScriptMember* member = handle->members->find(lua_tolstring(state, 2, nullptr));
  if (!member || member->isMethod || !member->writable) {
    std::string target = handle->scriptClass->name + "." + keyText(state, 2);
    std::string why = !member            ? "no such field"
                      : member->isMethod ? "it is a method"
                      : member->type->kind >= ScriptTypeKind::array
                          ? "a whole " + scriptTypeName(*member->type) + " cannot be assigned"
                          : "it is read-only";
    raiseFatalScriptError(state, "ERROR: cannot write " + target + ": " + why);
  }
  return scriptEdge(state, [&] {
    member->set(state, handle->object, *member, 3);
    return 0;
  });
}

int handleCollect(lua_State* state) {
  auto* handle = static_cast<Handle*>(lua_touserdata(state, 1));
  if (handle->magic == handleMagic && handle->object) {
    Object* object = handle->object;
    handle->object = nullptr;
    object->release();
  }
  return 0;
}

int handleToString(lua_State* state) {
  auto* handle = static_cast<Handle*>(lua_touserdata(state, 1));
  if (!handle->object) {
    lua_pushliteral(state, "null");
  } else {
    lua_pushfstring(state, "%s: %p", handle->scriptClass->name.c_str(),
                    static_cast<void*>(handle->object));
  }
  return 1;
}

int nullIndex(lua_State* state) {
  lua_pushnil(state);
  return 1;
}

int nullNewIndex(lua_State* state) {
  raiseScriptError(state, "cannot write " + keyText(state, 2) + " of a null object");
}

// Pushes the record of the class's handles, made on first use: its member
// names (kept alive in it, see MemberFinder) and the functions every handle's
// own metatable shares. Gives the class's member finder.
const MemberFinder* pushClassRecord(lua_State* state, const ScriptClass* scriptClass) {
  lua_pushlightuserdata(state, const_cast<ScriptClass*>(scriptClass));
  lua_rawget(state, LUA_REGISTRYINDEX);
  if (lua_istable(state, -1)) return engine.memberFinders.at(scriptClass).get();
  lua_pop(state, 1);
  lua_createtable(state, 0, 5);
  int record = lua_gettop(state);
  // The names of the class and its bases: a method wins over a field of the
  // same name, and a subclass's own member over its base's.
  auto finder = std::make_unique<MemberFinder>();
  lua_newtable(state);
  int members = lua_gettop(state);
  std::vector<const ScriptClass*> chain;
  for (const ScriptClass* c = scriptClass; c; c = c->base) chain.push_back(c);
  for (bool methods : {false, true})
    for (auto c = chain.rbegin(); c != chain.rend(); ++c)
      for (const ScriptMember& member : (*c)->members) {
        if (member.isMethod != methods) continue;
        lua_pushlstring(state, member.name.data(), member.name.size());
        finder->add(lua_tolstring(state, -1, nullptr), &member);
        lua_pushlightuserdata(state, const_cast<ScriptMember*>(&member));
        lua_rawset(state, members);
      }
  finder->seal();
  lua_setfield(state, record, "members");
  lua_pushcfunction(state, handleNewIndex);
  lua_setfield(state, record, "__newindex");
  lua_pushcfunction(state, handleCollect);
  lua_setfield(state, record, "__gc");
  lua_pushcfunction(state, handleToString);
  lua_setfield(state, record, "__tostring");
  lua_pushlightuserdata(state, const_cast<ScriptClass*>(scriptClass));
  lua_pushvalue(state, record);
  lua_rawset(state, LUA_REGISTRYINDEX);
  std::unique_ptr<MemberFinder>& kept = engine.memberFinders[scriptClass];
  kept = std::move(finder);
  return kept.get();
}

const ScriptClass* classOf(Object* object, const std::type_info& declared) {
  const ScriptRegistry& registry = scriptRegistry();
  if (const ScriptClass* own = registry.find(typeid(*object))) return own;
  if (const ScriptClass* declaredClass = registry.find(declared)) return declaredClass;
  return registry.find(typeid(Object));
}

// ---- container views ----

View* viewAt(lua_State* state, int index) {
  return static_cast<View*>(lua_touserdata(state, index));
}

int viewEachStep(lua_State* state) {
  bool pairs = lua_toboolean(state, lua_upvalueindex(3));
  int position = static_cast<int>(lua_tointeger(state, lua_upvalueindex(2))) + 1;
  lua_rawgeti(state, lua_upvalueindex(1), pairs ? position * 2 - 1 : position);
  if (lua_isnil(state, -1)) return 1;
  lua_pushinteger(state, position);
  lua_replace(state, lua_upvalueindex(2));
  if (!pairs) return 1;
  lua_rawgeti(state, lua_upvalueindex(1), position * 2);
  return 2;
}

int viewEach(lua_State* state) {
  View* view = viewAt(state, lua_upvalueindex(1));
  return scriptEdge(state, [&] {
    view->ops->entries(state, view->container, view->owner);
    lua_pushinteger(state, 0);
    lua_pushboolean(state, view->ops->type->kind == ScriptTypeKind::map);
    lua_pushcclosure(state, viewEachStep, 3);
    return 1;
  });
}

int viewCount(lua_State* state) {
  View* view = viewAt(state, lua_upvalueindex(1));
  lua_pushnumber(state, static_cast<lua_Number>(view->ops->count(view->container)));
  return 1;
}

int viewLength(lua_State* state) {
  View* view = viewAt(state, 1);
  lua_pushnumber(state, static_cast<lua_Number>(view->ops->count(view->container)));
  return 1;
}

int viewFirst(lua_State* state) {
  View* view = viewAt(state, lua_upvalueindex(1));
  lua_pushnumber(state, 0);
  return scriptEdge(state, [&] {
    view->ops->get(state, view->container, view->owner, lua_gettop(state));
    return 1;
  });
}

int viewLast(lua_State* state) {
  View* view = viewAt(state, lua_upvalueindex(1));
  lua_pushnumber(state, static_cast<lua_Number>(view->ops->count(view->container)) - 1);
  return scriptEdge(state, [&] {
    view->ops->get(state, view->container, view->owner, lua_gettop(state));
    return 1;
  });
}

template <int (*ContainerViewOps::*Verb)(lua_State*, void*, int)>
int viewVerbWithResult(lua_State* state) {
  View* view = viewAt(state, lua_upvalueindex(1));
  return scriptEdge(state, [&] {
    lua_pushnumber(state, (view->ops->*Verb)(state, view->container, 1));
    return 1;
  });
}

template <void (*ContainerViewOps::*Verb)(lua_State*, void*, int)>
int viewVerb(lua_State* state) {
  View* view = viewAt(state, lua_upvalueindex(1));
  return scriptEdge(state, [&] {
    (view->ops->*Verb)(state, view->container, 1);
    return 0;
  });
}

int viewClear(lua_State* state) {
  View* view = viewAt(state, lua_upvalueindex(1));
  return scriptEdge(state, [&] {
    view->ops->clear(view->container);
    return 0;
  });
}

struct ViewVerb {
  const char* name;
  lua_CFunction function;
  bool listOnly;
};

const ViewVerb viewVerbs[] = {
    {"each", viewEach, false},
    {"count", viewCount, false},
    {"first", viewFirst, true},
    {"last", viewLast, true},
    {"contains", viewVerbWithResult<&ContainerViewOps::contains>, true},
    {"remove", viewVerbWithResult<&ContainerViewOps::remove>, true},
    {"addLast", viewVerb<&ContainerViewOps::addLast>, true},
    {"addFirst", viewVerb<&ContainerViewOps::addFirst>, true},
    {"clear", viewClear, true},
};

int viewIndex(lua_State* state) {
  View* view = viewAt(state, 1);
  if (lua_type(state, 2) == LUA_TSTRING) {
    const char* key = lua_tostring(state, 2);
    bool isList = view->ops->addLast != nullptr;
    for (const ViewVerb& verb : viewVerbs)
      if ((isList || !verb.listOnly) && std::strcmp(key, verb.name) == 0) {
        lua_pushvalue(state, 1);
        lua_pushcclosure(state, verb.function, 1);
        return 1;
      }
  }
  return scriptEdge(state, [&] {
    view->ops->get(state, view->container, view->owner, 2);
    return 1;
  });
}

int viewNewIndex(lua_State* state) {
  View* view = viewAt(state, 1);
  return scriptEdge(state, [&] {
    view->ops->set(state, view->container, 2, 3);
    return 0;
  });
}

int viewCollect(lua_State* state) {
  View* view = viewAt(state, 1);
  if (view->magic == viewMagic && view->owner) {
    Object* owner = view->owner;
    view->owner = nullptr;
    owner->release();
  }
  return 0;
}

int viewToString(lua_State* state) {
  View* view = viewAt(state, 1);
  std::string name = scriptTypeName(*view->ops->type);
  lua_pushfstring(state, "%s: %p", name.c_str(), view->container);
  return 1;
}

// ---- the sandbox ----

// loadstring for text only: precompiled chunks can break the engine.
int textOnlyLoadString(lua_State* state) {
  std::size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  const char* name = luaL_optstring(state, 2, text);
  if (length > 0 && text[0] == LUA_SIGNATURE[0]) {
    lua_pushnil(state);
    lua_pushliteral(state, "precompiled chunks are not accepted");
    return 2;
  }
  if (luaL_loadbuffer(state, text, length, name) == 0) return 1;
  lua_pushnil(state);
  lua_insert(state, -2);
  return 2;
}

// isNull(value): true for nil and for the null handle, false for anything
// else; the one way scripts test for "no object" (the null handle is a
// userdata, so `handle == nil` is never true).
int isNullCall(lua_State* state, Object*, const void*) {
  lua_pushlightuserdata(state, &nullHandleKey);
  lua_rawget(state, LUA_REGISTRYINDEX);
  bool null = lua_isnoneornil(state, 1) || lua_rawequal(state, 1, -1);
  lua_pop(state, 1);
  lua_pushboolean(state, null);
  return 1;
}

[[maybe_unused]] const bool isNullRegistered = [] {
  static const ScriptType boolean{ScriptTypeKind::boolean};
  static const ScriptType anyObject{ScriptTypeKind::object, &typeid(Object)};
  ScriptMember isNull;
  isNull.name = "isNull";
  isNull.type = &boolean;
  isNull.parameters = {&anyObject};
  isNull.call = isNullCall;
  scriptRegistry().addFunction(std::move(isNull));
  return true;
}();

int globalFunctionCall(lua_State* state) {
  auto* member = static_cast<const ScriptMember*>(lua_touserdata(state, lua_upvalueindex(1)));
  return scriptEdge(state, [&] { return member->call(state, nullptr, member->callee.bytes); });
}

void openLibrary(lua_State* state, lua_CFunction open, const char* name) {
  lua_pushcfunction(state, open);
  lua_pushstring(state, name);
  lua_call(state, 1, 0);
}

void buildState() {
  lua_State* state = lua_newstate(limitedAllocate, nullptr);
  if (!state) throw FatalError("could not start the script engine");
  lua_atpanic(state, panicHandler);
  engine.state = state;
  openLibrary(state, luaopen_base, "");
  openLibrary(state, luaopen_string, LUA_STRLIBNAME);
  openLibrary(state, luaopen_table, LUA_TABLIBNAME);
  openLibrary(state, luaopen_math, LUA_MATHLIBNAME);
  // Nothing that reaches files or loads code from outside the game's own calls.
  for (const char* name : {"dofile", "loadfile", "load", "require", "module"}) {
    lua_pushnil(state);
    lua_setfield(state, LUA_GLOBALSINDEX, name);
  }
  lua_pushcfunction(state, textOnlyLoadString);
  lua_setfield(state, LUA_GLOBALSINDEX, "loadstring");
  lua_getfield(state, LUA_GLOBALSINDEX, LUA_STRLIBNAME);
  lua_pushnil(state);
  lua_setfield(state, -2, "dump");
  lua_pop(state, 1);

  // One handle per object: a weak cache from object address to handle.
  lua_pushlightuserdata(state, &handleCacheKey);
  lua_newtable(state);
  lua_createtable(state, 0, 1);
  lua_pushliteral(state, "v");
  lua_setfield(state, -2, "__mode");
  lua_setmetatable(state, -2);
  lua_rawset(state, LUA_REGISTRYINDEX);

  // The one null handle.
  lua_pushlightuserdata(state, &nullHandleKey);
  auto* null = static_cast<Handle*>(lua_newuserdata(state, sizeof(Handle)));
  *null = Handle{handleMagic, nullptr, scriptRegistry().find(typeid(Object)), nullptr};
  lua_createtable(state, 0, 4);
  lua_pushcfunction(state, nullIndex);
  lua_setfield(state, -2, "__index");
  lua_pushcfunction(state, nullNewIndex);
  lua_setfield(state, -2, "__newindex");
  lua_pushcfunction(state, handleToString);
  lua_setfield(state, -2, "__tostring");
  lua_pushliteral(state, "locked");
  lua_setfield(state, -2, "__metatable");
  lua_setmetatable(state, -2);
  lua_rawset(state, LUA_REGISTRYINDEX);

  // The metatable of every container view.
  lua_pushlightuserdata(state, &viewMetatableKey);
  lua_createtable(state, 0, 6);
  const std::pair<const char*, lua_CFunction> viewMethods[] = {{"__index", viewIndex},
                                                               {"__newindex", viewNewIndex},
                                                               {"__len", viewLength},
                                                               {"__gc", viewCollect},
                                                               {"__tostring", viewToString}};
  for (const auto& [name, function] : viewMethods) {
    lua_pushcfunction(state, function);
    lua_setfield(state, -2, name);
  }
  lua_pushliteral(state, "locked");
  lua_setfield(state, -2, "__metatable");
  lua_rawset(state, LUA_REGISTRYINDEX);

  for (const ScriptMember& function : scriptRegistry().functions()) {
    lua_pushlightuserdata(state, const_cast<ScriptMember*>(&function));
    lua_pushcclosure(state, globalFunctionCall, 1);
    lua_setfield(state, LUA_GLOBALSINDEX, function.name.c_str());
  }

  lua_sethook(state, instructionGuard, LUA_MASKCOUNT, hookInterval);
}

}  // namespace

lua_State* scriptState() {
  if (!engine.state) buildState();
  return engine.state;
}

void resetScriptEngine() {
  // Script objects released while the state closes must see it gone already.
  lua_State* closing = std::exchange(engine.state, nullptr);
  ++engine.generation;
  if (closing) lua_close(closing);
  engine.memberFinders.clear();
  engine.memoryInUse = 0;
  engine.instructionsRun = 0;
  engine.callDepth = 0;
  engine.pendingFatal.reset();
  engine.instructionLimit = defaultScriptInstructionLimit;
  engine.memoryLimit = defaultScriptMemoryLimit;
}

unsigned scriptEngineGeneration() {
  return engine.generation;
}

void registerObject(Object* object, const std::string& name) {
  lua_State* state = scriptState();
  pushScriptObject(state, object, typeid(Object));
  lua_setfield(state, LUA_GLOBALSINDEX, name.c_str());
}

void setScriptMemoryLimit(std::size_t bytes) {
  engine.memoryLimit = bytes;
}

void setScriptInstructionLimit(long instructions) {
  engine.instructionLimit = instructions;
}
long scriptInstructionLimit() {
  return engine.instructionLimit;
}

int callScriptProtected(lua_State* state, int argumentCount, int resultCount) {
  int base = lua_gettop(state) - argumentCount - 1;
  if (engine.callDepth == 0 && engine.instructionsRun != 0) {
    engine.instructionsRun = 0;
    lua_sethook(state, instructionGuard, LUA_MASKCOUNT, hookInterval);
  }
  ++engine.callDepth;
  int status = lua_pcall(state, argumentCount, resultCount, 0);
  --engine.callDepth;
  if (engine.pendingFatal) {
    std::string message = std::move(*engine.pendingFatal);
    engine.pendingFatal.reset();
    lua_settop(state, base);
    throw FatalError(message);
  }
  return status;
}

void muteScriptErrors(bool muted) {
  engine.errorsMuted = muted;
}

void reportScriptCompileError(const std::string& message) {
  if (engine.errorsMuted) return;
  std::string report = "Error loading script :\n" + message + "\n";
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
}

namespace {
ScriptErrorCount& scriptErrorCounter() {
  static ScriptErrorCount counter;
  return counter;
}
}  // namespace

const ScriptErrorCount& scriptErrorsReported() {
  return scriptErrorCounter();
}

void reportScriptError(const std::string& message) {
  ++scriptErrorCounter().count;
  scriptErrorCounter().lastMessage = message;
  if (engine.errorsMuted) return;
  std::fputs("ERROR\n", stderr);
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void pushScriptObject(lua_State* state, Object* object, const std::type_info& declared) {
  if (!object) {
    lua_pushlightuserdata(state, &nullHandleKey);
    lua_rawget(state, LUA_REGISTRYINDEX);
    return;
  }
  lua_pushlightuserdata(state, &handleCacheKey);
  lua_rawget(state, LUA_REGISTRYINDEX);
  int cache = lua_gettop(state);
  lua_pushlightuserdata(state, object);
  lua_rawget(state, cache);
  if (!lua_isnil(state, -1)) {
    lua_remove(state, cache);
    return;
  }
  lua_pop(state, 1);
  const ScriptClass* scriptClass = classOf(object, declared);
  auto* handle = static_cast<Handle*>(lua_newuserdata(state, sizeof(Handle)));
  *handle = Handle{handleMagic, nullptr, scriptClass, nullptr};
  int userdata = lua_gettop(state);
  handle->members = pushClassRecord(state, scriptClass);
  int record = userdata + 1;
  lua_createtable(state, 0, 5);  // the handle's own metatable
  lua_createtable(state, 1, 2);  // its table of bound methods, the handle in slot 1
  lua_createtable(state, 0, 1);  // whose lookups of other names go to the members
  lua_pushlightuserdata(state, handle);
  lua_pushcclosure(state, handleIndex, 1);
  lua_setfield(state, -2, "__index");
  lua_setmetatable(state, -2);
  lua_pushvalue(state, userdata);
  lua_rawseti(state, -2, 1);
  lua_setfield(state, -2, "__index");
  for (const char* shared : {"__newindex", "__gc", "__tostring"}) {
    lua_getfield(state, record, shared);
    lua_setfield(state, -2, shared);
  }
  lua_pushliteral(state, "locked");
  lua_setfield(state, -2, "__metatable");
  lua_setmetatable(state, userdata);
  lua_settop(state, userdata);
  handle->object = object;
  object->retain();
  lua_pushlightuserdata(state, object);
  lua_pushvalue(state, -2);
  lua_rawset(state, cache);
  lua_remove(state, cache);
}

Object* toScriptObject(lua_State* state, int index) {
  if (lua_type(state, index) != LUA_TUSERDATA || lua_objlen(state, index) != sizeof(Handle))
    return nullptr;
  auto* handle = static_cast<Handle*>(lua_touserdata(state, index));
  return handle->magic == handleMagic ? handle->object : nullptr;
}

void pushContainerView(lua_State* state, Object* owner, void* container,
                       const ContainerViewOps& ops) {
  auto* view = static_cast<View*>(lua_newuserdata(state, sizeof(View)));
  *view = View{viewMagic, nullptr, container, &ops};
  lua_pushlightuserdata(state, &viewMetatableKey);
  lua_rawget(state, LUA_REGISTRYINDEX);
  lua_setmetatable(state, -2);
  view->owner = owner;
  if (owner) owner->retain();
}

void* toContainerView(lua_State* state, int index, const ContainerViewOps& ops) {
  if (lua_type(state, index) != LUA_TUSERDATA || lua_objlen(state, index) != sizeof(View))
    return nullptr;
  auto* view = static_cast<View*>(lua_touserdata(state, index));
  return view->magic == viewMagic && view->ops == &ops ? view->container : nullptr;
}

void raiseScriptErrorText(lua_State* state, const char* message, std::size_t length) {
  luaL_where(state, 1);
  lua_pushlstring(state, message, length);
  lua_concat(state, 2);
  lua_error(state);
  std::abort();  // lua_error does not return
}

void raiseScriptError(lua_State* state, const std::string& message) {
  raiseScriptErrorText(state, message.data(), message.size());
}

void noteFatalScriptError(const std::string& message) {
  if (!engine.pendingFatal) engine.pendingFatal = message;
}

void raiseFatalScriptError(lua_State* state, const std::string& message) {
  luaL_where(state, 1);
  std::string where = lua_tostring(state, -1);
  lua_pop(state, 1);
  noteFatalScriptError(where.empty() ? message
                                     : message + " (at " + where.substr(0, where.size() - 2) + ")");
  raiseScriptError(state, message);
}
