// Each Bossrush fight's world step: the stage started from its mission
// folder with the boss and all its parts, guard or brood alive (made
// unkillable so nothing thins out), two wing raiders of the players' side
// keeping it busy, and the world step run as the host runs it. Reports
// milliseconds per frame ("per_frame") and the ships in play. Goal: each
// fight under 2 ms per frame on one core.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/faction_table.h"
#include "stage/ship_stage_hooks.h"

namespace {

const char* const bossStages[] = {"bulwark", "wraith",    "reef", "dodongo",
                                  "axel",    "archangel", "brood"};

void loadShippedContent() {
  setDataDirectories(VANTREL_DATA_DIR);
  resetScriptTables();
  resetScriptEngine();
  resetEffects();
  resetFrameTiming();
  makeRef<Chassis>()->add_dropship("");  // links the chassis's script registration in
  clearComponentTemplates();
  chassisList().clear();
  loadAllComponents();
  loadAllChassis();
}

void BM_BossFightFrame(benchmark::State& state) {
  const char* name = bossStages[state.range(0)];
  state.SetLabel(name);
  startLogCapture();
  loadShippedContent();
  installShipStageHooks();
  netSessionState().netHost =
      makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  double shipFrames = 0;
  {
    BattleHarness battle(dataDirectories.missionSourceDir, "bossrush", name, 5);
    Level& stage = battle.stage();
    initFactionTable(0);
    for (int f = 0; f < 8; ++f) setFactionRelation(f, f, 1);
    for (auto [a, b] : {std::pair{1, 3}, std::pair{3, 4}}) {
      setFactionRelation(a, b, -1);
      setFactionRelation(b, a, -1);
    }
    for (int y : {-200, 200}) stage.createShip("Raider", "", -1200, y, 1, "circleandshoot");
    auto frame = [&] {
      // Nothing dies: every fight keeps all its ships for the whole run.
      simWorld().shipList.forEach([](Entity& entity) {
        if (Ship* ship = asShip(entity); ship && ship->stat) ship->armour = ship->stat->armour;
      });
      battle.step(1);
      effects().emitterList.clear();  // the emitters go to the clients as messages
    };
    for (int warm = 0; warm < 90; ++warm) frame();  // two seconds: everyone has found a target
    for (auto _ : state) {
      frame();
      shipFrames += static_cast<double>(simWorld().shipList.size());
    }
  }
  netSessionState().netHost = nullptr;
  resetEffects();
  stopLogCapture();
  const double iterations = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
  // Shown in seconds with an SI prefix: "0.9m" is 0.9 ms per frame.
  state.counters["per_frame"] = benchmark::Counter(
      1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ships"] = shipFrames / iterations;
}

BENCHMARK(BM_BossFightFrame)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
