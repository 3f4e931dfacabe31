// What scripts pay to reach game objects: a Lua loop reading and writing a
// registered float field and calling a registered method in dot form. Each
// benchmark reports ns_per_op, the time of one access with the loop's own
// cost (measured by EmptyLoop) included. Targets: 40 ns per field access,
// 60 ns per method call.
//
// BridgeVsRaw/* measure the same three accesses side by side with the plain
// Lua C API doing the same work by hand (a userdata whose metatable's
// __index reads the C++ field or gives the object's bound method, and whose
// __newindex writes the field), alternating the two in every iteration so a
// busy machine slows both alike. They report bridge_ns, raw_ns and their
// ratio (target: 1.2 at most).
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <cstring>
#include <ctime>
#include <string>

#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "script/script_class.h"

namespace {

struct BenchShip : Object {
  float x = 0;
  int hits = 0;
  int bump(int amount) { return hits += amount; }
};

}  // namespace

VANTREL_SCRIPT_CLASS(BenchShip, Object) {
  script.field("x", &BenchShip::x);
  script.method("bump", &BenchShip::bump);
}

namespace {

constexpr int operationsPerCall = 10000;

// Each loop works on a local copy of the handle, so it measures the access
// itself (plus the loop); reading a global such as `ship` first costs a few
// ns more, as GlobalFieldRead shows.
const char* const benchScript =
    "function emptyLoop(n) local s = ship for i = 1, n do end end\n"
    "function readField(n) local s, v = ship, 0 for i = 1, n do v = s.x end return v end\n"
    "function writeField(n) local s = ship for i = 1, n do s.x = i end end\n"
    "function callMethod(n) local s = ship for i = 1, n do s.bump(1) end end\n"
    "function globalReadField(n) local v = 0 for i = 1, n do v = ship.x end return v end\n"
    "function rawReadField(n) local s, v = rawShip, 0 for i = 1, n do v = s.x end return v end\n"
    "function rawWriteField(n) local s = rawShip for i = 1, n do s.x = i end end\n"
    "function rawCallMethod(n) local s = rawShip for i = 1, n do s.bump(1) end end\n";

// ---- the same work through the raw Lua C API ----

// The raw userdata: a pointer to the ship, its bound methods in its own
// environment table (as the bridge keeps them per handle).
struct RawShip {
  BenchShip* ship;
};

int rawBump(lua_State* state) {
  auto* raw = static_cast<RawShip*>(lua_touserdata(state, lua_upvalueindex(1)));
  lua_pushnumber(state, raw->ship->bump(static_cast<int>(lua_tonumber(state, 1))));
  return 1;
}

int rawIndex(lua_State* state) {
  auto* raw = static_cast<RawShip*>(lua_touserdata(state, 1));
  const char* key = lua_tostring(state, 2);
  if (key && std::strcmp(key, "x") == 0) {
    lua_pushnumber(state, raw->ship->x);
    return 1;
  }
  lua_getfenv(state, 1);  // the bound methods
  lua_pushvalue(state, 2);
  lua_rawget(state, -2);
  return 1;
}

int rawNewIndex(lua_State* state) {
  auto* raw = static_cast<RawShip*>(lua_touserdata(state, 1));
  const char* key = lua_tostring(state, 2);
  if (key && std::strcmp(key, "x") == 0) {
    raw->ship->x = static_cast<float>(lua_tonumber(state, 3));
    return 0;
  }
  return luaL_error(state, "no such field");
}

// Makes the global `rawShip`: a raw userdata on the ship.
void publishRawShip(lua_State* state, BenchShip* ship) {
  auto* raw = static_cast<RawShip*>(lua_newuserdata(state, sizeof(RawShip)));
  raw->ship = ship;
  int userdata = lua_gettop(state);
  lua_createtable(state, 0, 2);
  lua_pushcfunction(state, rawIndex);
  lua_setfield(state, -2, "__index");
  lua_pushcfunction(state, rawNewIndex);
  lua_setfield(state, -2, "__newindex");
  lua_setmetatable(state, userdata);
  lua_createtable(state, 0, 1);
  lua_pushvalue(state, userdata);
  lua_pushcclosure(state, rawBump, 1);
  lua_setfield(state, -2, "bump");
  lua_setfenv(state, userdata);
  lua_setfield(state, LUA_GLOBALSINDEX, "rawShip");
}

// The bench script with `ship` (a bridge handle) and `rawShip` published.
class BenchWorld {
 public:
  BenchWorld() : ship_(makeRef<BenchShip>()) {
    registerObject(ship_.get(), "ship");
    publishRawShip(scriptState(), ship_.get());
    compiled_ = TLuaClass::Create(benchScript, "bench");
    object_ = TLuaObject::Create(compiled_.get());
  }
  ~BenchWorld() {
    registerObject(nullptr, "ship");
    lua_pushnil(scriptState());
    lua_setfield(scriptState(), LUA_GLOBALSINDEX, "rawShip");
  }
  void run(const char* function) {
    benchmark::DoNotOptimize(object_->Invoke(function, arguments_));
  }

 private:
  Ref<BenchShip> ship_;
  Ref<TLuaClass> compiled_;
  Ref<TLuaObject> object_;
  std::vector<ScriptArgument> arguments_{ScriptArgument(operationsPerCall)};
};

void runLoop(benchmark::State& state, const char* function) {
  BenchWorld world;
  for (auto _ : state) world.run(function);
  state.counters["ns_per_op"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * operationsPerCall,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// This thread's processor time in nanoseconds: time the shared machine gives
// to other work does not count.
double threadNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// One iteration runs the bridge's loop and the raw loop once each, in turn.
void runSideBySide(benchmark::State& state, const char* bridgeFunction, const char* rawFunction) {
  BenchWorld world;
  double bridge = 0, raw = 0;
  for (auto _ : state) {
    double start = threadNs();
    world.run(bridgeFunction);
    double middle = threadNs();
    world.run(rawFunction);
    raw += threadNs() - middle;
    bridge += middle - start;
  }
  double operations = static_cast<double>(state.iterations()) * operationsPerCall;
  double bridgeNs = bridge / operations;
  double rawNs = raw / operations;
  state.counters["bridge_ns"] = bridgeNs;
  state.counters["raw_ns"] = rawNs;
  state.counters["ratio"] = rawNs > 0 ? bridgeNs / rawNs : 0;
}

void EmptyLoop(benchmark::State& state) {
  runLoop(state, "emptyLoop");
}
void FieldRead(benchmark::State& state) {
  runLoop(state, "readField");
}
void FieldWrite(benchmark::State& state) {
  runLoop(state, "writeField");
}
void MethodCallDotForm(benchmark::State& state) {
  runLoop(state, "callMethod");
}
void GlobalFieldRead(benchmark::State& state) {
  runLoop(state, "globalReadField");
}
void BridgeVsRaw_Read(benchmark::State& state) {
  runSideBySide(state, "readField", "rawReadField");
}
void BridgeVsRaw_Write(benchmark::State& state) {
  runSideBySide(state, "writeField", "rawWriteField");
}
void BridgeVsRaw_Call(benchmark::State& state) {
  runSideBySide(state, "callMethod", "rawCallMethod");
}

BENCHMARK(EmptyLoop);
BENCHMARK(FieldRead);
BENCHMARK(FieldWrite);
BENCHMARK(MethodCallDotForm);
BENCHMARK(GlobalFieldRead);
BENCHMARK(BridgeVsRaw_Read);
BENCHMARK(BridgeVsRaw_Write);
BENCHMARK(BridgeVsRaw_Call);

}  // namespace
