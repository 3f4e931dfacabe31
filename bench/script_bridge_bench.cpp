// What scripts pay to reach game objects: a Lua loop reading and writing a
// registered float field and calling a registered method in dot form. Each
// benchmark reports ns_per_op, the time of one access with the loop's own
// cost (measured by EmptyLoop) included. Targets: 40 ns per field access,
// 60 ns per method call.
#include <benchmark/benchmark.h>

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
    "function globalReadField(n) local v = 0 for i = 1, n do v = ship.x end return v end\n";

void runLoop(benchmark::State& state, const char* function) {
  Ref<BenchShip> ship = makeRef<BenchShip>();
  registerObject(ship.get(), "ship");
  Ref<TLuaClass> compiled = TLuaClass::Create(benchScript, "bench");
  Ref<TLuaObject> object = TLuaObject::Create(compiled.get());
  std::vector<ScriptArgument> arguments{ScriptArgument(operationsPerCall)};
  for (auto _ : state) benchmark::DoNotOptimize(object->Invoke(function, arguments));
  state.counters["ns_per_op"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * operationsPerCall,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  registerObject(nullptr, "ship");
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

BENCHMARK(EmptyLoop);
BENCHMARK(FieldRead);
BENCHMARK(FieldWrite);
BENCHMARK(MethodCallDotForm);
BENCHMARK(GlobalFieldRead);

}  // namespace
