// The shipped enemy roster in one battle: every enemy type of the game's own
// content (its chassis, stock configuration and behaviour) is put into one
// arena against two player ships flown by scripted input, and the battle runs
// until one side is beaten. The same seed gives the same battle every run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/log.h"
#include "base/text_format.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "net/tg_net_object.h"
#include "platform/memory_transport.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/effects.h"
#include "sim/gertrude.h"
#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/faction_table.h"
#include "stage/ship_stage_hooks.h"
#include "ui/messages.h"

namespace {

// One enemy type as a mission would place it.
struct RosterEntry {
  const char* chassis;
  const char* behavior;  // what its chassis flies by default
  int faction;
  int x, y;
};

// The roster: scenery is neutral (0), the derelict waits on the players'
// side (1), everything else is the enemy (3).
const std::vector<RosterEntry>& roster() {
  static const std::vector<RosterEntry> entries = {
      {"Rock", "inert", 0, -300, -500},
      {"Crystal", "reflector", 0, 300, -500},
      {"Relay", "switch", 0, 0, -700},
      {"Vortex", "blackhole", 0, 0, 700},
      {"Whirligig", "spinner", 3, 700, -600},
      {"Dart", "seeker", 3, 900, 300},
      {"Torpedo", "torpedo", 3, 900, -300},
      {"Limpet", "mine", 3, -200, 200},
      {"Raider", "circleandshoot", 3, 800, 0},
      {"Skimmer", "skirmisher", 3, 800, 200},
      {"Harrier", "flyby", 3, 1000, -200},
      {"Mauler", "claws", 3, 600, 400},
      {"Carapace", "pillbug", 3, 1000, 500},
      {"Layer", "minelayer", 3, 1100, 0},
      {"Galleon", "capitolship", 3, 1400, 0},
      {"Saucer", "ufo", 3, 700, -400},
      {"Sentry", "turret", 3, 400, 800},
      {"Hover", "strafeturret", 3, 1200, 700},
      {"Warden", "shieldturret", 3, 300, 500},
      {"Flicker", "blinkturret", 3, 1200, -700},
      {"Urchin", "spiker", 3, 200, -300},
      {"Bubble", "bubbledrone", 3, 1300, 300},
      {"Node", "node", 3, 1500, -500},
      {"Node", "node", 3, 1500, 500},
      {"Node", "node", 3, 1600, 0},
      {"Derelict", "survivor", 1, -900, 300},
  };
  return entries;
}

struct BattleResult {
  std::string snapshot;  // the world at the end, then who is left
  int frames = 0;
  int enemiesBeaten = 0;  // 1 when the players won, 0 when both players died
  int ordnanceLaunched = 0;
  std::string log;
};

// The closest living ship of another faction than 1, scenery left out.
Ship* closestEnemy(const Ship& from) {
  Ship* best = nullptr;
  double bestDistance = 1e18;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!ship || ship->dead || ship->faction == 1 || ship->faction == 0) return;
    double d = approxDistance(ship->x - static_cast<double>(from.x),
                              ship->y - static_cast<double>(from.y));
    if (d < bestDistance) {
      bestDistance = d;
      best = ship;
    }
  });
  return best;
}

// A pilot's hands: aim at the closest enemy, hold the trigger, thrust in
// bursts, light the afterburner now and then and use the ability once in a while.
void scriptInput(const Ship& ship, TGNetObject& input, int frame, int pilot) {
  Ship* enemy = closestEnemy(ship);
  float aimX = enemy ? enemy->x : 0.0f, aimY = enemy ? enemy->y : 0.0f;
  const double distance =
      enemy ? approxDistance(aimX - static_cast<double>(ship.x), aimY - static_cast<double>(ship.y))
            : 0;
  input.SetFloat(input_slots::aimX, aimX);
  input.SetFloat(input_slots::aimY, aimY);
  input.SetInt(input_slots::fire, enemy && distance < 900 ? 1 : 0);
  input.SetInt(input_slots::thrust, (frame / 30 + pilot) % 3 != 0 && distance > 250 ? 1 : 0);
  input.SetInt(input_slots::afterburn, frame % 225 < 20 ? 1 : 0);
  input.SetInt(input_slots::ability, frame % 400 == 200 + pilot * 50 ? 1 : 0);
}

// The shipped content, with a configuration folder of its own: ships made in
// stock configurations the game has not seen write them on first use, and
// that must not happen in the source tree.
std::string rosterDataDirectory() {
  namespace fs = std::filesystem;
  static const std::string directory = [] {
    fs::path root = fs::temp_directory_path() / ("vantrel_roster_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "code");
    const fs::path data = VANTREL_DATA_DIR;
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename() != "code")
        fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "code")) {
      const fs::path name = entry.path().filename();
      if (name == "configSource")
        fs::copy(entry.path(), root / "code" / name, fs::copy_options::recursive);
      else
        fs::create_symlink(entry.path(), root / "code" / name);
    }
    return root.string();
  }();
  return directory;
}

class EnemyRosterBattle : public ::testing::Test {
 protected:
  // Every run starts from freshly loaded content and clocks.
  void loadContent() {
    setDataDirectories(rosterDataDirectory());
    resetScriptTables();
    resetScriptEngine();
    resetEffects();
    resetFrameTiming();
    clearMessageLists();
    currentCamera() = makeRef<Camera>();   // a shaking camera skips the afterburner's shake draw
    makeRef<Chassis>()->add_dropship("");  // links the chassis's script registration in
    startLogCapture();
    clearComponentTemplates();
    chassisList().clear();
    loadAllComponents();
    loadAllChassis();
    stopLogCapture();
  }
  void TearDown() override {
    resetEffects();
    clearMessageLists();
    chassisList().clear();
    clearComponentTemplates();
    initFactionTable(0);
    netSessionState().netHost = nullptr;
  }

  BattleResult fight(std::uint64_t seed) {
    loadContent();
    BattleResult result;
    Ref<TGNetHost> host =
        makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
    netSessionState().netHost = host;
    installShipStageHooks();
    BattleHarness battle(10, 10, seed);
    Level& stage = battle.stage();
    initFactionTable(0);
    for (int f : {0, 1, 3}) setFactionRelation(f, f, 1);
    setFactionRelation(1, 3, -1);
    setFactionRelation(3, 1, -1);
    stage.trackFaction = 3;
    startLogCapture();
    std::vector<Ref<Ship>> pilots;
    std::vector<Ref<TGNetObject>> hands;
    for (const auto& [chassis, y] : {std::pair{"Lamjet", -150}, std::pair{"Warbird", 150}}) {
      Ref<Ship> ship = stage.createShip(chassis, "", -800, y, 1, "player");
      EXPECT_TRUE(ship) << chassis;
      if (!ship) return result;
      hands.push_back(host->CreateObject());
      ship->controller->remoteInput = hands.back();
      stage.playerShipList.addLast(Ref<Entity>(ship.get()));
      // Veterans: enough armour to see the whole roster through a long fight.
      ship->stat->armour = ship->armour = 400;
      pilots.push_back(ship);
    }
    for (const RosterEntry& entry : roster()) {
      Ref<Ship> ship = stage.createShip(entry.chassis, "", entry.x, entry.y, entry.faction, "");
      EXPECT_TRUE(ship) << entry.chassis;
      if (!ship) continue;
      EXPECT_EQ(ship->behavior, entry.behavior) << entry.chassis;
      ship->rot = ship->movrot = 180;
      // Ordnance placed by hand gets what its launcher would give it.
      if (ship->base->ord && entry.x > 0) ship->controller->resetTimer("fuse", 5000, 0);
    }
    std::set<int> ordnanceSeen;
    const int frameLimit = 45 * 150;
    for (; result.frames < frameLimit; ++result.frames) {
      for (std::size_t i = 0; i < pilots.size(); ++i)
        if (!pilots[i]->dead)
          scriptInput(*pilots[i], *hands[i], result.frames, static_cast<int>(i));
      battle.step(1);
      resetEffects();  // the emitters the host never runs itself
      simWorld().shipList.forEach([&](Entity& entity) {
        Ship* ship = asShip(entity);
        if (ship && ship->base && ship->base->ord && ship->placeholder)
          ordnanceSeen.insert(ship->placeholder->idnum);
      });
      if (stage.enemiesAreDefeated(1) == 1) {
        result.enemiesBeaten = 1;
        break;
      }
      if (pilots[0]->dead && pilots[1]->dead) break;
    }
    result.ordnanceLaunched = static_cast<int>(ordnanceSeen.size());
    result.log = stopLogCapture();
    result.snapshot = "frames " + std::to_string(result.frames) + "\n" + battle.snapshot();
    simWorld().shipList.forEach([&](Entity& entity) {
      if (Ship* ship = asShip(entity))
        result.snapshot += ship->name + " " + std::to_string(ship->faction) + " " +
                           formatFloat(ship->armour) + "\n";
    });
    return result;
  }
};

TEST_F(EnemyRosterBattle, RunsToAFinishAndReplaysTheSame) {
  ASSERT_GE(roster().size(), 20u);
  BattleResult first = fight(2026);
  EXPECT_LT(first.frames, 45 * 150) << "neither side was beaten in 150 s\n" << first.snapshot;
  EXPECT_GT(first.ordnanceLaunched, 3) << "launchers put missiles, torpedoes and mines out";
  EXPECT_EQ(first.log.find("COULD NOT FIND BEHAVIOR"), std::string::npos) << first.log;
  EXPECT_EQ(first.log.find("error"), std::string::npos) << first.log;
  RecordProperty("frames", first.frames);
  RecordProperty("players_won", first.enemiesBeaten);
  RecordProperty("ordnance", first.ordnanceLaunched);
  BattleResult second = fight(2026);
  EXPECT_EQ(first.snapshot, second.snapshot);
}

}  // namespace
