// Ship creation and placement, the faction queries and the spawn groups of
// the stage's "respawn" tiles.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "ships/chassis.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/contact_dispatch.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/ship_factory.h"
#include "stage/stage_guards.h"

namespace {

// Returns true only the first time a key is seen, so each operation's range warning is logged
// once. The static set gains one entry per distinct key and is never emptied.
bool logFirstTime(const std::string& key) {
  static std::set<std::string> logged;
  return logged.insert(key).second;
}

// Calls visit(tile) for every "respawn" tile of the used range, columns outer.
template <class Visit>
void forEachSpawner(Level& stage, Visit&& visit) {
  // The stage's tile bounds are clipped to 0..terrainGridSize-1, so terrainCell is never asked for
  // a cell off the grid. Tile names are compared ignoring case.
  for (int col = std::max(stage.tileminx, 0); col <= std::min(stage.tilemaxx, terrainGridSize - 1);
       ++col)
    for (int row = std::max(stage.tileminy, 0);
         row <= std::min(stage.tilemaxy, terrainGridSize - 1); ++row)
      if (Ref<Terrain> tile = stage.terrainCell(col, row);
          tile && equalsIgnoringCase(tile->name, "respawn"))
        visit(*tile);
}

}  // namespace

// Callers return a neutral value on false: 0 counts, or 1 (defeated) from enemiesAreDefeated.
bool stageFactionInRange(int f, const char* operation) {
  if (f >= 0 && f < factionCount) return true;
  if (logFirstTime(std::string(operation) + "/faction"))
    printLog(std::string(operation) + ": faction " + std::to_string(f) + " is not 0..7, ignored");
  return false;
}

// Accepts 0..31, the same range the message-group operations index with.
bool stageGroupInRange(int g, const char* operation) {
  if (g >= 0 && g < 32) return true;
  if (logFirstTime(std::string(operation) + "/group"))
    printLog(std::string(operation) + ": group " + std::to_string(g) + " is not 0..31, ignored");
  return false;
}

// ---------------------------------------------------------------- ships

Ref<Ship> Level::createShip(const std::string& chassis, const std::string& config, int x, int y,
                            int faction, const std::string& behavior) {
  // A null result from buildStageShip means nothing is placed, tracked or registered.
  Ref<Ship> ship = buildStageShip(*this, chassis, config, faction, behavior);
  if (!ship) return nullptr;
  ship->faction = faction;
  // A colour of 0 takes the faction number, so faction 3 gets colour 3.
  if (ship->color == 0) ship->color = faction;
  bool ordnance = ship->base && ship->base->ord;
  // Ships of trackFaction are tracked, except ordnance (a base with ord set).
  if (faction == trackFaction && !ordnance) trackShip(ship.get());
  // Bosses are listed and tracked whatever their faction or ordnance status; the contains checks
  // keep both lists free of duplicates.
  if (isBossShip(ship.get())) {
    if (!bossList.contains(ship.get())) bossList.addLast(Ref<Entity>(ship.get()));
    if (!trackList.contains(ship.get())) trackShip(ship.get());
  }
  placeShip(ship.get(), x, y);
  ship->reset(1);
  registerObject(ship.get(), "ship");
  return ship;
}

void Level::placeShip(Entity* ship, int x, int y) {
  if (!ship) return;
  // Clamps to plus or minus the absolute width and height: with width 3000, x 5000 becomes 3000.
  ship->x = static_cast<float>(std::clamp(x, -std::abs(width), std::abs(width)));
  ship->y = static_cast<float>(std::clamp(y, -std::abs(height), std::abs(height)));
  // Ordnance is never nudged apart from other ships.
  if (ship->stageFacts().ordnance) return;
  GameRandom& random = gameRandom();
  for (auto* node = simWorld().shipList.firstLink(); node; node = node->next) {
    Entity& other = *node->value;
    // Ships flagged to ignore collisions neither block placement nor get tested.
    if (&other == ship || other.ignoreCollisions || other.stageFacts().ignoreShipCollisions)
      continue;
    // Each other ship, in list order, gets up to 20 random nudges of -100..100 on each axis while
    // the two overlap.
    for (int tries = 0; tries < 20 && overlapTest(*ship, other); ++tries) {
      ship->x += static_cast<float>(random.range(-100, 100));
      ship->y += static_cast<float>(random.range(-100, 100));
    }
  }
}

// ---------------------------------------------------------------- factions

int Level::checkDiplomacy(int a, int b) {
  return factionRelation(a, b);
}

// Sums the census of every faction whose relation to f is -1: if f is hostile to factions 2 and 5
// holding 3 and 4 ships, the result is 7.
int Level::enemyCount(int f) {
  if (!stageFactionInRange(f, "enemyCount")) return 0;
  int count = 0;
  for (int j = 0; j < ::factionCount; ++j)
    if (factionRelation(f, j) == -1) count += factionCensus[static_cast<std::size_t>(j)];
  return count;
}

int Level::enemiesAreDefeated(int f) {
  // An out-of-range faction counts as defeated. Otherwise 0 is returned at the first hostile
  // faction with any ships left.
  if (!stageFactionInRange(f, "enemiesAreDefeated")) return 1;
  for (int j = 0; j < ::factionCount; ++j)
    if (factionRelation(f, j) == -1 && factionCensus[static_cast<std::size_t>(j)] > 0) return 0;
  return 1;
}

int Level::factionCount(int f) {
  if (!stageFactionInRange(f, "factionCount")) return 0;
  return factionCensus[static_cast<std::size_t>(f)];
}

// Scans the live ship list instead of the census, with no range check. Any value, even -1, counts
// as defeated when no ship carries it.
int Level::factionIsDefeated(int f) {
  for (auto* node = simWorld().shipList.firstLink(); node; node = node->next)
    if (node->value->faction == f) return 0;
  return 1;
}

void Level::broadcast(const std::string& varName, float value) {
  printLog("broadcasting " + varName + " to " + formatDecimal(value));
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    // Ships without a controller or controller vars are skipped.
    if (ship && ship->controller && ship->controller->vars)
      ship->controller->vars->set(varName, value);
  });
}

// ---------------------------------------------------------------- spawn groups

int Level::isSpawnGroupActivated(int g) {
  int active = 0;
  forEachSpawner(*this, [&](Terrain& spawner) {
    // 1 if any respawn tile of group g is in state 1.
    if (spawner.vars->get("group") == g && spawner.vars->get("state") == 1) active = 1;
  });
  return active;
}

// Any group a map record can carry (0..255); a group no spawner has wakes nothing.
void Level::activateSpawnGroup(int g, int force) {
  forEachSpawner(*this, [&](Terrain& spawner) {
    if (spawner.vars->get("group") != g) return;
    // Only idle spawners (state 0) start; force 1 restarts them from any state. Either way the
    // timer restarts at 0.
    if (spawner.vars->get("state") != 0 && force != 1) return;
    spawner.vars->set("state", 1);
    spawner.vars->set("spawntimer", 0);
  });
}

void Level::advanceSpawnCountdowns(int ms) {
  forEachSpawner(*this, [&](Terrain& spawner) {
    printLog("advance found respawn");
    // Only counter spawners (trigger 2) that are still idle count down.
    if (spawner.vars->get("trigger") != 2) return;
    printLog("    it's a counter");
    if (spawner.vars->get("state") != 0) return;
    float timer = spawner.vars->get("spawntimer");
    printLog("     it's an activate " + formatDecimal(timer));
    // The timer drops by ms, and the result passes through finiteOrZero before it is stored.
    spawner.vars->set("spawntimer", finiteOrZero(static_cast<double>(timer) - ms));
  });
}

int Level::respawnsStillActive() {
  int active = 0;
  forEachSpawner(*this, [&](Terrain& spawner) {
    // Any state of 0 or above counts as active, so only negative states mean a spawner is
    // finished.
    if (spawner.vars->get("state") >= 0) active = 1;
  });
  return active;
}

int Level::countSpawnGroups() {
  printLog("counting spawn groups : ");
  // Groups are keyed by their stored float value, so spawners in groups 2, 2 and 5 count as 2.
  std::set<float> groups;
  forEachSpawner(*this, [&](Terrain& spawner) { groups.insert(spawner.vars->get("group")); });
  int count = static_cast<int>(groups.size());
  printLog("     found " + std::to_string(count));
  return count;
}
