// A new stage played as a player meets it: a Deepfield stage loaded from the
// shipped content, the player's Lamjet flown by the autopilot, for one minute
// of game time (or until the stage ends). Each frame is timed in two parts:
// the host's world step (behaviours, guns, ordnance, collisions, the stage
// script) and the client frame (the particle step and the world drawn by the
// software renderer into a 1024 x 768 back buffer, read back; the host's
// own emitters become particles here as on a host). Reports the
// mean and the worst frame of each, and the most ships, shots and particles
// alive at once. Goal: both together under 22.2 ms even in the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "pilot/ship_factory.h"
#include "platform/graphics.h"
#include "platform/memory_transport.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/autopilot.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/image_resources.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/beam.h"
#include "sim/control.h"
#include "sim/effects.h"
#include "sim/world_drawing.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/ship_stage_hooks.h"
#include "stage/world_step.h"
#include "ui/messages.h"

namespace {

const char* const stages[] = {"flagship", "station", "hive", "minefield", "escort"};
constexpr int kWidth = 1024, kHeight = 768;
constexpr int kFrames = 45 * 60;

void loadContent() {
  setDataDirectories(VANTREL_DATA_DIR);
  setStageMissionSourceDir(dataDirectories.missionSourceDir);
  resetScriptTables();
  resetScriptEngine();
  resetSimWorld();
  resetEffects();
  resetFrameTiming();
  clearMessageLists();
  gameRandom().seed(5);
  installShipStageHooks();
  clearComponentTemplates();
  chassisList().clear();
  loadAllComponents();
  loadAllChassis();
  // The Deepfield's factions: players 1, Archangel wing 2, pirates 3.
  initFactionTable(0);
  for (auto [a, b, relation] : {std::tuple{1, 2, 1}, {1, 3, -1}, {2, 3, -1}}) {
    setFactionRelation(a, b, relation);
    setFactionRelation(b, a, relation);
  }
}

void BM_DeepfieldStage(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const std::string stageName = stages[state.range(0)];
  startLogCapture();
  loadContent();
  setHeadlessDisplay(true);
  GraphicsMode wanted;
  wanted.width = kWidth;
  wanted.height = kHeight;
  wanted.backend = RenderBackend::Software;
  if (!openGraphicsMode(wanted)) {
    state.SkipWithError("no software renderer here");
    stopLogCapture();
    return;
  }
  displaySettings.resolutionWidth = kWidth;
  displaySettings.resolutionHeight = kHeight;
  netSessionState().netHost =
      makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  Ref<TGNetObject> input = netSessionState().netHost->CreateObject();

  currentStage() = makeRef<Level>();
  Level& stage = *currentStage();
  stage.init("deepfield", stageName);
  Ref<Ship> player = makeShip("Lamjet", "alpha", "base", 0, "player", 0, 0);
  player->faction = 1;
  player->controller->remoteInput = input;
  if (Ref<Waypoint> start = stage.waypoints[0]) stage.placeShip(player.get(), start->x, start->y);
  player->reset(1);
  // The benchmark wants the stage's full length, not the pilot's luck.
  player->stat->armour = player->armour = 1.0e6f;
  stage.playerShipList.addLast(Ref<Entity>(player.get()));

  Camera camera;
  CameraView view;
  view.screenWidth = kWidth;
  view.screenHeight = kHeight;
  std::vector<Ref<BeamGraphic>> beams;
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  double worldSum = 0, worldWorst = 0, clientSum = 0, clientWorst = 0;
  std::size_t ships = 0, shots = 0, particles = 0;
  int frames = 0;
  for (auto _ : state) {
    for (frames = 0; frames < kFrames && stage.finished == 0; ++frames) {
      Steering steer = autopilotSteering(stage, *player);
      input->SetInt(input_slots::thrust, steer.thrust ? 1 : 0);
      input->SetInt(input_slots::fire, steer.fire ? 1 : 0);
      input->SetFloat(input_slots::aimX, static_cast<float>(steer.aimX));
      input->SetFloat(input_slots::aimY, static_cast<float>(steer.aimY));
      auto t0 = Clock::now();
      updateWorld(stage);
      netSessionState().netHost->Sync();
      auto t1 = Clock::now();
      camera.update(player->x, player->y, view);
      setClearColor(2, 4, 8);
      clearBackBuffer();
      receivePendingEmitterMessages();  // the host's own player's emitters
      stepEffects();
      drawWorldLayers(effects(), camera, beams);
      benchmark::DoNotOptimize(grabPixmap(0, 0, 1, 1));
      presentBackBuffer();
      auto t2 = Clock::now();
      worldSum += ms(t1 - t0);
      clientSum += ms(t2 - t1);
      worldWorst = std::max(worldWorst, ms(t1 - t0));
      clientWorst = std::max(clientWorst, ms(t2 - t1));
      ships = std::max(ships, simWorld().shipList.size());
      shots = std::max(shots, simWorld().shotList.size());
      particles = std::max(particles, effects().particles.count());
    }
  }
  const double n = std::max(frames, 1);
  state.SetLabel(stageName);
  state.counters["frames"] = n;
  state.counters["world_ms_mean"] = worldSum / n;
  state.counters["world_ms_worst"] = worldWorst;
  state.counters["client_ms_mean"] = clientSum / n;
  state.counters["client_ms_worst"] = clientWorst;
  state.counters["ships_most"] = static_cast<double>(ships);
  state.counters["shots_most"] = static_cast<double>(shots);
  state.counters["particles_most"] = static_cast<double>(particles);

  player = nullptr;
  input = nullptr;
  currentStage() = nullptr;
  resetSimWorld();
  resetEffects();
  clearMessageLists();
  netSessionState().netHost = nullptr;
  resetWorldDrawingImages();
  resetImageCache();
  closeGraphicsMode();
  stopLogCapture();
}
BENCHMARK(BM_DeepfieldStage)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
