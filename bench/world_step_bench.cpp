// The world step's collision and motion work at battle density: 1,000 and
// 10,000 moving ships and shots (one in three a 64-pixel ship, the rest
// 12-pixel shots) on a 100 x 100-tile stage, packed about three to a 256-pixel
// cell. Split into physics, grid entry and pair tests, plus the three
// together; each reports nanoseconds per entity per frame ("per_entity").
// Target: 300 ns or less per entity per frame for the three together at 10,000.

#include <benchmark/benchmark.h>

#include <cmath>

#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/world_step.h"

namespace {

// Half the side of the square the entities start in: about three per cell.
float battleSpread(int count) {
  return static_cast<float>(std::sqrt(count / 3.0) * 256 / 2);
}

void reportPerEntity(benchmark::State& state, int count) {
  state.counters["per_entity"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void stepPhysics() {
  SimWorld& world = simWorld();
  for (auto* node = world.shipList.firstLink(); node; node = node->next) node->value->physics();
  for (auto* node = world.shotList.firstLink(); node; node = node->next) node->value->physics();
}

void keepInArena(Level& stage) {
  stage.wrap();
}

void BM_WorldPhysics(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  BattleHarness battle(50, 50, 1);
  battle.populate(count, battleSpread(count));
  for (auto _ : state) {
    stepPhysics();
    keepInArena(battle.stage());
  }
  reportPerEntity(state, count);
}

void BM_WorldGridEntry(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  BattleHarness battle(50, 50, 1);
  battle.populate(count, battleSpread(count));
  for (auto _ : state) enterWorldIntoGrid(battle.stage());
  reportPerEntity(state, count);
}

void BM_WorldPairs(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  BattleHarness battle(50, 50, 1);
  battle.populate(count, battleSpread(count));
  enterWorldIntoGrid(battle.stage());
  for (auto _ : state) battle.stage().updateMapCollisions();
  reportPerEntity(state, count);
}

void BM_WorldPhysicsGridPairs(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  BattleHarness battle(50, 50, 1);
  battle.populate(count, battleSpread(count));
  for (auto _ : state) {
    enterWorldIntoGrid(battle.stage());
    stepPhysics();
    battle.stage().updateMapCollisions();
    keepInArena(battle.stage());
  }
  reportPerEntity(state, count);
}

BENCHMARK(BM_WorldPhysics)->Arg(1000)->Arg(10000);
BENCHMARK(BM_WorldGridEntry)->Arg(1000)->Arg(10000);
BENCHMARK(BM_WorldPairs)->Arg(1000)->Arg(10000);
BENCHMARK(BM_WorldPhysicsGridPairs)->Arg(1000)->Arg(10000);

}  // namespace
