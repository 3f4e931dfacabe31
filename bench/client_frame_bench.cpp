// One client frame of a crowded battle: 1,000 ship mirrors spread over a
// 4096 x 4096 arena and 50,000 live particles (sparks, glows, smoke, debris
// and streaks on layers 2 to 5, light and alpha blends, turned and scaled)
// in the region where emitters make them (the 1024 x 768 view and its
// 400-pixel margin). A frame: clear, the particles' step, the nine layers
// drawn, the back buffer read (so a GPU renderer has really finished) and
// presented. Printed as ms per frame, ns per particle, and the share of the
// step, the drawing calls and the finish.
//
// The back end follows the video driver: under the dummy driver the software
// renderer (BM_ClientFrame/0/..); with a real display (for example
// `xvfb-run -a env SDL_VIDEODRIVER=x11 vantrel_bench --benchmark_filter=ClientFrame`)
// also OpenGL (BM_ClientFrame/1/..). The second argument 1 shrinks every
// particle to a pixel or two: the difference to 0 is the cost of filling. BM_ClientFramePreparation
// runs the same frame with no display at all: what is left is the CPU's own share (the step and the
// building of the quads).
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/game_random.h"
#include "platform/graphics.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/image_resources.h"
#include "sim/beam.h"
#include "sim/effects.h"
#include "sim/sprite.h"
#include "sim/world_drawing.h"

namespace {

constexpr int kShips = 1000;
constexpr int kParticles = 50000;
constexpr int kWidth = 1024, kHeight = 768;
constexpr float kArena = 4096;

struct Battle {
  Camera camera;
  std::vector<Ref<Sprite>> ships;
};

// `tiny`: every particle at scale 0.05 (one or two pixels), which leaves
// the per-particle costs and takes away nearly all of the filling.
void fillBattle(Battle& battle, bool tiny) {
  setDataDirectories(VANTREL_DATA_DIR);
  resetEffects();
  resetWorldDrawingImages();
  displaySettings.resolutionWidth = kWidth;
  displaySettings.resolutionHeight = kHeight;
  GameRandom random;
  random.seed(7);
  // The view's top-left corner at world (0, 0), the arena around it.
  battle.camera.x = 0;
  battle.camera.y = 0;
  const char* hulls[] = {"hornet.png", "corsair.png", "bastion.png", "destrier.png", "lamjet.png"};
  for (int i = 0; i < kShips; ++i) {
    auto ship = makeRef<Sprite>();
    ship->gfxPath = dataDirectories.shipGfxDir + hulls[i % 5];
    ship->layer = 4;
    ship->RGB = {255, 255, 255};
    ship->x = static_cast<float>(random.uniform(-kArena / 2, kArena / 2));
    ship->y = static_cast<float>(random.uniform(-kArena / 2, kArena / 2));
    ship->rot = static_cast<float>(random.uniform(0, 360));
    ship->init();
    battle.ships.push_back(ship);
  }
  struct Kind {
    const char* file;
    const char* blend;
    int animated;
    float scaleLow, scaleHigh;
  };
  // As the shipped effects use them (smoke and debris as animation strips).
  const Kind kinds[] = {{"spark.png", "light", 0, 0.4f, 1.2f},
                        {"glow_soft.png", "light", 0, 0.2f, 0.8f},
                        {"smoke.png", "alpha", 1, 0.3f, 1.0f},
                        {"debris.png", "alpha", 1, 0.5f, 1.0f},
                        {"shot_laser.png", "light", 0, 0.5f, 1.2f}};
  ParticleLayers& particles = effects().particles;
  for (int i = 0; i < kParticles; ++i) {
    const Kind& kind = kinds[i % 5];
    Particle p;
    p.image = particles.intern(dataDirectories.effectGfxDir + kind.file);
    p.blend = particles.intern(kind.blend);
    p.x = static_cast<float>(random.uniform(-400, kWidth + 400));
    p.y = static_cast<float>(random.uniform(-400, kHeight + 400));
    p.rot = static_cast<float>(random.uniform(0, 360));
    p.spin = static_cast<float>(random.uniform(-3, 3));
    p.animated = static_cast<std::uint8_t>(kind.animated);
    p.frameoffset = static_cast<std::uint8_t>(i % 2);
    p.scale = tiny ? 0.05f : static_cast<float>(random.uniform(kind.scaleLow, kind.scaleHigh));
    p.alpha = static_cast<float>(random.uniform(0.3, 1.0));
    p.shade = 40;
    p.RGB[1] = static_cast<std::uint8_t>(random.range(120, 255));
    particles.add(2 + i % 4, p);
  }
}

struct Phases {
  double step = 0, draw = 0, finish = 0;
  double cpu = 0;  // the main thread's own CPU time
};

// Milliseconds of CPU time this thread has used (a GPU driver's own threads,
// such as llvmpipe's rasterisers, are not counted).
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1.0e3 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

void runFrames(benchmark::State& state, Battle& battle, bool display) {
  Phases phases;
  std::vector<Ref<BeamGraphic>> beams;
  std::size_t drawn = 0;
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  for (auto _ : state) {
    const double cpu0 = threadCpuMs();
    auto t0 = Clock::now();
    if (display) {
      setClearColor(2, 4, 8);
      clearBackBuffer();
    }
    // Particles live for ever here: the count stays at 50,000.
    effects().particles.update(1000.0f / 45.0f, 1.0f);
    auto t1 = Clock::now();
    WorldDrawStats stats = drawWorldLayers(effects(), battle.camera, beams);
    drawn = stats.particlesDrawn + stats.spritesDrawn;
    auto t2 = Clock::now();
    if (display) {
      benchmark::DoNotOptimize(grabPixmap(0, 0, 1, 1));
      presentBackBuffer();
    }
    auto t3 = Clock::now();
    phases.step += ms(t1 - t0);
    phases.draw += ms(t2 - t1);
    phases.finish += ms(t3 - t2);
    phases.cpu += threadCpuMs() - cpu0;
  }
  const double frames = static_cast<double>(state.iterations());
  const double total = phases.step + phases.draw + phases.finish;
  state.counters["ms_per_frame"] = total / frames;
  state.counters["ns_per_particle"] = total / frames * 1.0e6 / kParticles;
  state.counters["ms_step"] = phases.step / frames;
  state.counters["ms_draw_calls"] = phases.draw / frames;
  state.counters["ms_finish"] = phases.finish / frames;
  state.counters["ms_main_cpu"] = phases.cpu / frames;
  state.counters["drawn"] = static_cast<double>(drawn);
}

void BM_ClientFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const bool opengl = state.range(0) == 1;
  const bool tiny = state.range(1) == 1;
  const RenderBackend backend = opengl ? RenderBackend::OpenGL : RenderBackend::Software;
  if (opengl && std::string(std::getenv("SDL_VIDEODRIVER")) == "dummy") {
    state.SkipWithError("OpenGL needs a display: run under xvfb-run with SDL_VIDEODRIVER=x11");
    return;
  }
  setHeadlessDisplay(!opengl);
  GraphicsMode wanted;
  wanted.width = kWidth;
  wanted.height = kHeight;
  wanted.backend = backend;
  std::optional<GraphicsMode> opened = openGraphicsMode(wanted);
  if (!opened || opened->backend != backend) {
    state.SkipWithError("this back end does not open here");
    closeGraphicsMode();
    return;
  }
  state.SetLabel(std::string(renderBackendName(backend)) + (tiny ? ", tiny particles" : ""));
  Battle battle;
  fillBattle(battle, tiny);
  runFrames(state, battle, true);
  resetEffects();
  resetWorldDrawingImages();
  resetImageCache();
  closeGraphicsMode();
}
BENCHMARK(BM_ClientFrame)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_ClientFramePreparation(benchmark::State& state) {
  closeGraphicsMode();
  Battle battle;
  fillBattle(battle, false);
  runFrames(state, battle, false);
  resetEffects();
  resetWorldDrawingImages();
  resetImageCache();
}
BENCHMARK(BM_ClientFramePreparation)->Unit(benchmark::kMillisecond);

}  // namespace
