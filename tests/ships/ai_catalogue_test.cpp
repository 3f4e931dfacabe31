// Every built-in behaviour flies a short armed skirmish against a target
// without a fault, keeping every ship's position and speed finite.
#include <cmath>
#include <string>

#include "ship_content.h"
#include "ships/behaviors.h"
#include "ships/run_behavior.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"
#include "ui/messages.h"

namespace {

using AiCatalogue = ShipContentFixture;

// Each frame runs every ship's behaviour and then its physics and update, skipping a ship the
// behaviour has just killed. Every shot is then updated and moved.
void stepShips(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    simWorld().shipList.forEach([](Entity& entity) {
      Ship* ship = asShip(entity);
      if (!ship) return;
      runBehavior(*ship);
      if (ship->dead) return;
      ship->physics();
      ship->update();
    });
    simWorld().shotList.forEach([](Entity& shot) {
      shot.update();
      shot.physics();
    });
  }
}

// Effects are stubbed, and factions 1 and 2 are made hostile. Each built-in behaviour flies a Dart
// against a player Brick at (300, 120) for 120 frames, with a 1500 ms fuse for ordnance
// behaviours. Both ships share one input object, which is detached after each run.
TEST_F(AiCatalogue, EveryBuiltInBehaviourFliesASkirmish) {
  for (const char* effect :
       {"missiletrail", "emp_burst", "shipexplode", "shipexplode_slow", "shipexplode_smoke", "gib",
        "gib_slow", "blink", "warp_sparklies", "blackhole_under"})
    write(std::string("code/effectSource/") + effect + ".lua", "function init() end\n");
  openHost();
  Ref<TGNetObject> input = netSessionState().netHost->CreateObject();
  initFactionTable(0);
  setFactionRelation(2, 1, -1);
  setFactionRelation(1, 2, -1);
  for (const auto& [name, run] : builtInBehaviors()) {
    resetSimWorld();
    Ref<Ship> flown = makeTestShip("Dart", {{"pulse", 0, -2}}, name, 2);
    flown->controller->resetTimer("fuse", 1500, 0);
    flown->controller->remoteInput = input;
    Ref<Ship> target = makeTestShip("Brick", {{"pulse", 0, -2}}, "player", 1);
    target->controller->remoteInput = input;
    target->x = target->placeholder->x = 300;
    target->y = target->placeholder->y = 120;
    stepShips(120);
    for (const Ref<Ship>& ship : {flown, target}) {
      EXPECT_TRUE(std::isfinite(ship->x) && std::isfinite(ship->y)) << name;
      EXPECT_TRUE(std::isfinite(ship->speed)) << name;
      if (ship->controller) ship->controller->remoteInput = nullptr;
    }
  }
  clearMessageLists();
  initFactionTable(0);
}

}  // namespace
