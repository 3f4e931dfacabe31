/*
 * Builds a headless game for mission tests. Each suite gets one copy of the data folder. Each test
 * then gets a fresh script engine, sim world, effects, frame timing, message lists, a seeded
 * random, reloaded components and chassis, the faction table, and an in-memory net host whose
 * object carries the player's controls. `startStage` makes a `Level`, spawns the player's ship
 * wired to that input object and adds it to the player list. `step` runs one world update, then
 * syncs the host. `hold` and `fly` write into the input object, and `TearDown` drops the ship,
 * input and stage before it clears the globals they live in.
 */
#include "mission_fixture.h"

#include <unistd.h>

#include "base/game_random.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "pilot/ship_factory.h"
#include "platform/memory_transport.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/autopilot.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/ship_stage_hooks.h"
#include "stage/world_step.h"
#include "ui/messages.h"

// Static and shared by every test of a suite. It is set once in `SetUpTestSuite` and removed in
// `TearDownTestSuite`.
std::filesystem::path MissionFixture::root_;

// The process id keeps concurrent runs apart. The recursive copy lets the game write into its data
// without touching the source folder.
void MissionFixture::SetUpTestSuite() {
  root_ =
      std::filesystem::temp_directory_path() / ("vantrel_missions_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root_);
  std::filesystem::copy(VANTREL_DATA_DIR, root_, std::filesystem::copy_options::recursive);
}

void MissionFixture::TearDownTestSuite() {
  std::filesystem::remove_all(root_);
}

void MissionFixture::SetUp() {
  // The data directories must point at the copy before any script or content loads. The next call
  // reads `missionSourceDir` from the value set here.
  setDataDirectories(root_.string());
  setStageMissionSourceDir(dataDirectories.missionSourceDir);
  resetScriptTables();
  resetScriptEngine();
  resetSimWorld();
  resetEffects();
  resetFrameTiming();
  clearMessageLists();
  // The fixed seed gives each test the same random sequence, so a stage's spawns and a pilot's
  // results repeat from run to run.
  gameRandom().seed(5);
  installShipStageHooks();
  clearComponentTemplates();
  // Both lists are cleared before loading, because tests call `TearDown` and `SetUp` in loops and
  // each round loads everything again.
  chassisList().clear();
  loadAllComponents();
  loadAllChassis();
  // The missions' "setupfactions": players 1, Archangel wing 2, pirates 3.
  initFactionTable(0);
  // Relations are set in both directions. Players (1) and the wing (2) are allies at 1, and the
  // pirates (3) are hostile to both at -1.
  for (auto [a, b, relation] : {std::tuple{1, 2, 1}, {1, 3, -1}, {2, 3, -1}}) {
    setFactionRelation(a, b, relation);
    setFactionRelation(b, a, relation);
  }
  // A `MemoryTransport` over a fresh `MemoryNetwork` needs no sockets, and `step` syncs it after
  // each world update.
  netSessionState().netHost =
      makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  input = netSessionState().netHost->CreateObject();
}

// Ship, input and stage references are released before the world, effects and net host are reset.
void MissionFixture::TearDown() {
  player = nullptr;
  input = nullptr;
  currentStage() = nullptr;
  resetSimWorld();
  resetEffects();
  clearMessageLists();
  netSessionState().netHost = nullptr;
  chassisList().clear();
  clearComponentTemplates();
  resetScriptTables();
  resetScriptEngine();
  initFactionTable(0);
}

// Replaces the current stage with a new `Level` and initialises it from the mission and stage
// names before the player's ship exists.
Level& MissionFixture::startStage(const std::string& mission, const std::string& stage) {
  currentStage() = makeRef<Level>();
  Level& level = *currentStage();
  level.init(mission, stage);
  // What the session does for each player (a Lamjet in its stock fit).
  player = makeShip("Lamjet", "alpha", "base", 0, "player", 0, 0);
  EXPECT_TRUE(player);
  // If the ship can't be built, the test is already failed and the level is returned with `player`
  // null.
  if (!player) return level;
  player->faction = 1;
  // The ship's controller reads its controls from `input`, so `hold` and `fly` steer this ship.
  player->controller->remoteInput = input;
  float x = 0, y = 0;
  // The ship starts at waypoint 0 when the stage has one, otherwise at 0,0.
  if (Ref<Waypoint> start = level.waypoints[0]) {
    x = static_cast<float>(start->x);
    y = static_cast<float>(start->y);
  }
  level.placeShip(player.get(), static_cast<int>(x), static_cast<int>(y));
  player->reset(1);
  // Sets both the facing and the movement direction to 90, so the ship starts pointing and moving
  // the same way.
  player->rot = player->movrot = 90;
  level.playerShipList.addLast(Ref<Entity>(player.get()));
  return level;
}

void MissionFixture::step() {
  updateWorld(*currentStage());
  // The sync runs after the update, so the world reads the controls last written by `hold` or
  // `fly`.
  netSessionState().netHost->Sync();
}

void MissionFixture::hold(bool thrust, bool fire, float aimX, float aimY) {
  input->SetInt(input_slots::thrust, thrust ? 1 : 0);
  input->SetInt(input_slots::fire, fire ? 1 : 0);
  input->SetFloat(input_slots::aimX, aimX);
  input->SetFloat(input_slots::aimY, aimY);
}

void MissionFixture::fly(const Steering& steer) {
  hold(steer.thrust, steer.fire, static_cast<float>(steer.aimX), static_cast<float>(steer.aimY));
  input->SetInt(input_slots::ability, steer.ability ? 1 : 0);
  // One steering flag drives both the ability slot and secondary fire.
  input->SetInt(input_slots::secondaryFire, steer.ability ? 1 : 0);
  input->SetInt(input_slots::afterburn, steer.afterburn ? 1 : 0);
}
