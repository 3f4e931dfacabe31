// The headline figure: one frame of a full arena. 1,000 ships of the shipped
// enemy roster (fighters, gunships, turrets, drones and scenery, each on its
// built-in behaviour) in two factions at war, the shots they fire topped up
// with stray fire to 10,000 live shots, and 50,000 particles moved each
// frame, as the host's world step and the effects step run them. Reports milliseconds per frame
// ("per_frame"), nanoseconds per ship ("per_ship"), the live shots and
// particles, and the process's peak resident memory ("peak_rss_MB").
// Goal: 22.2 ms or less per frame on one core, 256 MB or less resident.
// The second argument 1 moves the particles on their worker thread beside
// the world step (as the game does), 0 on the one thread.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "base/game_random.h"
#include "base/log.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/effects.h"
#include "sim/particle_layers.h"
#include "sim/shot.h"
#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/faction_table.h"
#include "stage/ship_stage_hooks.h"
#include "stage/world_step.h"

namespace {

constexpr int arenaShips = 1000;
constexpr std::size_t liveParticles = 50000;
constexpr std::size_t liveShots = 10000;

// The mix of the arena, by built-in behaviour family (no launchers, so the
// ship count stays level; ordnance has a benchmark of its own in the tests).
const std::vector<const char*>& arenaMix() {
  static const std::vector<const char*> mix = {
      "Raider", "Raider", "Mauler", "Carapace", "Saucer", "Raider", "Mauler",    "Sentry",
      "Hover",  "Warden", "Urchin", "Flicker",  "Bubble", "Rock",   "Whirligig", "Crystal",
  };
  return mix;
}

Particle someParticle(GameRandom& random) {
  Particle p;
  float direction = static_cast<float>(random.uniform(0, 360) * M_PI / 180);
  p.x = static_cast<float>(random.uniform(-4000, 4000));
  p.y = static_cast<float>(random.uniform(-4000, 4000));
  p.directionX = std::cos(direction);
  p.directionY = std::sin(direction);
  p.speed = static_cast<float>(random.uniform(10, 200));
  p.accel = -0.5f;
  p.spin = 3;
  p.scaleSpeed = 0.01f;
  p.alphaSpeed = -0.005f;
  p.lifetimer = static_cast<float>(random.range(500, 3000));
  return p;
}

// Stray fire across the arena: a shot of neither side, flying 2,000 pixels.
void addStrayShot(GameRandom& random, double spread) {
  Ref<Shot> shot = makeRef<Shot>();
  shot->x = static_cast<float>(random.uniform(-spread, spread));
  shot->y = static_cast<float>(random.uniform(-spread, spread));
  shot->rot = shot->movrot = static_cast<float>(random.uniform(-180, 180));
  shot->speed = 700;
  shot->setRange(2000);
  shot->damage = 1;
  shot->init("shot_pulse.png", 0, 0);
}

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

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The arena: 1,000 ships of the mix in two factions at war inside the square
// of half side `spread`, and the frame that steps it.
class Arena {
 public:
  explicit Arena(double spread) : spread_(spread), battle_(20, 20, 5) {
    Level& stage = battle_.stage();
    initFactionTable(0);
    for (int f : {0, 2, 3}) setFactionRelation(f, f, 1);
    setFactionRelation(2, 3, -1);
    setFactionRelation(3, 2, -1);
    GameRandom& random = gameRandom();
    const std::vector<const char*>& mix = arenaMix();
    for (int i = 0; i < arenaShips; ++i) {
      const int side = i % 2;
      const float x = static_cast<float>((side == 0 ? -1 : 1) * random.uniform(100, spread));
      const float y = static_cast<float>(random.uniform(-spread, spread));
      const char* chassis = mix[static_cast<std::size_t>(i / 2) % mix.size()];
      Ref<Ship> ship = stage.createShip(chassis, "", static_cast<int>(x), static_cast<int>(y),
                                        side == 0 ? 2 : 3, "");
      if (!ship) continue;
      ship->rot = ship->movrot = side == 0 ? 0.0f : 180.0f;
      // Veterans that outlast the run, so the arena stays at a thousand ships.
      ship->stat->armour = ship->armour = 1.0e6f;
    }
  }

  void frame() {
    GameRandom& random = gameRandom();
    ParticleLayers& particles = effects().particles;
    const std::uint64_t before = heapAllocationCount();
    battle_.step(1);
    stepAllocations += heapAllocationCount() - before;
    effects().emitterList.clear();  // the emitters go to the clients as messages
    for (std::size_t n = simWorld().shotList.size(); n < liveShots; ++n)
      addStrayShot(random, spread_ + 1500);
    // The frame's particle step began in the world step (on the worker when threaded).
    particles.update(static_cast<float>(simFrameMs()), static_cast<float>(simFrameScale()));
    for (std::size_t n = particles.count(); n < liveParticles; ++n)
      particles.add(static_cast<int>(n % spriteLayerCount), someParticle(random));
  }

  // A 64-bit FNV-1a digest of the world: every entity's class, position and
  // motion, every ship's armour, faction and target, the particle count.
  std::uint64_t digest() const {
    std::string text = battle_.snapshot();
    for (auto* node = simWorld().shipList.firstLink(); node; node = node->next) {
      if (Ship* ship = asShip(*node->value)) {
        text += std::to_string(ship->armour) + " " + std::to_string(ship->faction) + " " +
                std::to_string(ship->juice) + " " +
                std::to_string(ship->controller && ship->controller->target
                                   ? ship->controller->target->idnum
                                   : -1) +
                "\n";
      }
    }
    text += std::to_string(effects().particles.count());
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
  }

  // Heap allocations made inside the world step, all frames so far.
  std::uint64_t stepAllocations = 0;

 private:
  double spread_;
  BattleHarness battle_;
};

void startArena(bool threadedParticles) {
  effects().particles.setThreaded(threadedParticles);
  startLogCapture();
  loadShippedContent();
  installShipStageHooks();
}

void stopArena() {
  resetEffects();
  effects().particles.setThreaded(false);
  stopLogCapture();
}

// The argument is the half side of the square the ships start in: 1,300 px
// packs them about ten to a collision cell (a brawl), 3,000 px about two.
void BM_EnemyArenaFrame(benchmark::State& state) {
  startArena(state.range(1) == 1);
  double shotFrames = 0, particleFrames = 0, shipFrames = 0;
  std::uint64_t allocations = 0, stepAllocations = 0;
  {
    Arena arena(static_cast<double>(state.range(0)));
    ParticleLayers& particles = effects().particles;
    for (int warm = 0; warm < 135; ++warm)
      arena.frame();  // three seconds: the shots fill the arena
    const std::uint64_t allocationsBefore = heapAllocationCount();
    const std::uint64_t stepAllocationsBefore = arena.stepAllocations;
    for (auto _ : state) {
      arena.frame();
      shotFrames += static_cast<double>(simWorld().shotList.size());
      shipFrames += static_cast<double>(simWorld().shipList.size());
      particleFrames += static_cast<double>(particles.count());
    }
    allocations = heapAllocationCount() - allocationsBefore;
    stepAllocations = arena.stepAllocations - stepAllocationsBefore;
  }
  stopArena();
  const double iterations = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1;
  // Shown in seconds with an SI prefix: "18.5m" is 18.5 ms per frame.
  state.counters["per_frame"] = benchmark::Counter(
      1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per_ship"] =
      benchmark::Counter(shipFrames / iterations, benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
  state.counters["ships"] = shipFrames / iterations;
  state.counters["shots"] = shotFrames / iterations;
  state.counters["particles"] = particleFrames / iterations;
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
  // Heap allocations of a whole frame (the stray shots topped up and the
  // particles added are new objects) and of its world step alone.
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
  state.counters["allocs_per_step"] = static_cast<double>(stepAllocations) / iterations;
}

// Not a timing: the arena stepped 300 frames from its seed, its digest printed
// ("arena digest <spread> <frame>: <hex>" every 60 frames), so that two builds can be
// compared for the same battle.
void BM_EnemyArenaDigest(benchmark::State& state) {
  startArena(state.range(1) == 1);
  {
    Arena arena(static_cast<double>(state.range(0)));
    for (auto _ : state) {
      for (int frame = 1; frame <= 300; ++frame) {
        arena.frame();
        if (frame % 60 == 0)
          std::fprintf(stderr, "arena digest %d %d: %016llx\n", static_cast<int>(state.range(0)),
                       frame, static_cast<unsigned long long>(arena.digest()));
      }
    }
  }
  stopArena();
}

BENCHMARK(BM_EnemyArenaFrame)
    ->ArgsProduct({{1300, 3000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);
// A fixed second of frames after the warm-up, for profilers (callgrind).
BENCHMARK(BM_EnemyArenaFrame)
    ->ArgsProduct({{1300, 3000}, {0, 1}})
    ->Iterations(45)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnemyArenaDigest)
    ->ArgsProduct({{1300, 3000}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
