// A headless arena of 200 armed ships (two factions of 100, two pulse turrets
// and a forward autocannon each) turning on each other and firing every
// frame: the whole world step with ships, guns, gun scripts, shots and their
// contacts. Reports nanoseconds per ship per frame ("per_ship") and per live
// shot per frame ("per_shot").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "base/files.h"
#include "base/log.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/battle_harness.h"

namespace {

// Writes two gun scripts (the cannon fires bursts of 3 shots, 90 apart), a component mounting each
// gun, the Hulk chassis, and effect scripts that set e.num to 0.
void writeContent(const std::filesystem::path& root) {
  auto put = [&](const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    writeFileWhole((root / relative).string(), text);
  };
  put("code/gunSource/pulse.lua",
      "function init() gun.fixed = 3 gun.fireDelay = 260 gun.shotspeed = 700 gun.shotrange = 650 "
      "gun.shotdamage = 3 gun.shotcritbonus = 1 end\n"
      "function fire() gun.addShot('shot_pulse.png', gun.firex, gun.firey, gun.firetheta, 1) "
      "end\n");
  put("code/gunSource/cannon.lua",
      "function init() gun.fixed = 4 gun.fireDelay = 700 gun.burstNum = 3 gun.burstDelay = 90 "
      "gun.shotspeed = 900 gun.shotrange = 700 gun.shotdamage = 2 gun.shotcritbonus = 1 end\n"
      "function fire() gun.addShot('shot_bullet.png', gun.firex, gun.firey, gun.firetheta, 1) "
      "end\n");
  put("code/componentSource/pulse.lua",
      "function init() c.name = 'pulse' c.setShape(0) c.addWeapon('pulse', 'auto') end\n");
  put("code/componentSource/cannon.lua",
      "function init() c.name = 'cannon' c.setShape(0) c.addWeapon('cannon', 'auto') end\n");
  put("code/shipSource/Hulk.lua",
      "function init() c.name = 'Hulk' c.mass = 20 c.stat.armour = 1000000 c.emitFX = 0 end\n");
  for (const char* effect : {"shotcrackle", "impact", "sparks", "shield", "pointtrail", "trail",
                             "trail_afterburn", "shipexplode"})
    put(std::string("code/effectSource/") + effect + ".lua", "function init() e.num = 0 end\n");
}

// Loads the written content, places the ships, steps 90 frames unmeasured, then times one world
// step per iteration.
void BM_ArmedShipBattle(benchmark::State& state) {
  const int ships = static_cast<int>(state.range(0));
  // The process id keeps concurrent runs from sharing the directory.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("vantrel_ship_bench_" + std::to_string(::getpid()));
  writeContent(root);
  setDataDirectories(root.string());
  resetScriptTables();
  resetScriptEngine();
  startLogCapture();
  makeRef<Chassis>()->add_dropship("");  // links the chassis's script registration in
  // Clearing before loading leaves only the content written above.
  clearComponentTemplates();
  chassisList().clear();
  loadAllComponents();
  loadAllChassis();
  double shotFrames = 0;
  {
    BattleHarness battle(20, 20, 3);
    // This uses the same placement as rows of 10 pairs. With 200 ships, i/2 reaches 99, so the
    // last row sits at y = 9 * 80 - 400 = 320. Mounts sit at (-1, 0), (1, 0) and (0, -1).
    for (int i = 0; i < ships; ++i) {
      int side = i % 2;
      float x = (side == 0 ? -600.0f : 600.0f) + static_cast<float>((i / 2) % 10) * 40.0f;
      float y = static_cast<float>((i / 2) / 10) * 80.0f - 400.0f;
      battle.addArmedShip("Hulk", {{"pulse", -1, 0}, {"pulse", 1, 0}, {"cannon", 0, -1}}, side + 1,
                          x, y, side == 0 ? 0.0f : 180.0f);
    }
    battle.fightEachOther();
    battle.step(90);  // the shots fill the arena
    for (auto _ : state) {
      battle.step(1);
      // Shots are counted after each step and summed for the average below.
      shotFrames += static_cast<double>(simWorld().shotList.size());
      resetEffects();  // the emitters the host never runs itself
    }
  }
  stopLogCapture();
  // Inverted iteration-invariant rate: time per iteration divided by ships. For example, 2 ms per
  // frame over 200 ships shows 10 µs.
  state.counters["per_ship"] =
      benchmark::Counter(static_cast<double>(ships), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  // Zero iterations give 0 rather than a division by zero.
  double averageShots = state.iterations() > 0 ? shotFrames / state.iterations() : 0;
  state.counters["shots"] = averageShots;
  // Frame time divided by the average live shot count.
  state.counters["per_shot"] = benchmark::Counter(
      averageShots, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove_all(root);
}

// One run with 200 ships.
BENCHMARK(BM_ArmedShipBattle)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
