// The stage's tracked ships (the ones that matter for victory, beacons and
// the kill multiplier), the warped-out list and the bosses.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/boss_names.h"
#include "stage/level.h"

namespace {

// An empty wanted name matches every ship; else the names match ignoring case.
bool nameMatches(const std::string& wanted, const std::string& actual) {
  return wanted.empty() || equalsIgnoringCase(wanted, actual);
}

}  // namespace

void Level::trackShip(Entity* s) {
  // Refuses null and duplicates, unlike trackShipsAt.
  if (s && !trackList.contains(s)) trackList.addLast(Ref<Entity>(s));
}

void Level::loseShip(Entity* s) {
  // Repeats until no copy is left, so a ship added twice by trackShipsAt is fully untracked.
  if (s)
    while (trackList.remove(s)) {
    }
}

int Level::isTrackingShip(Entity* s) {
  return s && trackList.contains(s) ? 1 : 0;
}

int Level::countTrackedShips() {
  return static_cast<int>(trackList.size());
}

void Level::clearTracking() {
  trackList.clear();
}

void Level::trackShipsAt(int wp, const std::string& shipName) {
  Ref<Waypoint> point =
      wp >= 0 && wp < mapWaypointSlots ? waypoints[static_cast<std::size_t>(wp)] : nullptr;
  if (!point) return;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    // The test is a square, not a circle: within 128 on both axes of the waypoint.
    if (!ship || std::fabs(ship->x - point->x) > 128 || std::fabs(ship->y - point->y) > 128) return;
    if (!nameMatches(shipName, ship->name)) return;
    // There is no contains check here, so a ship already tracked is added again.
    trackList.addLast(Ref<Entity>(ship));
    registerObject(ship, "ship");
  });
}

void Level::trackShipName(const std::string& shipName) {
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!ship || trackList.contains(ship) || !nameMatches(shipName, ship->name)) return;
    trackList.addLast(Ref<Entity>(ship));
    registerObject(ship, "ship");
  });
}

void Level::trackShipBehavior(const std::string& behavior) {
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!ship || trackList.contains(ship) || !equalsIgnoringCase(behavior, ship->behavior)) return;
    trackList.addLast(Ref<Entity>(ship));
    registerObject(ship, "ship");
  });
}

// Walks the list from index 0 and registers the n-th entry as "ship" for scripts, returning 1.
// Returns 0 for a negative n or one past the end.
int Level::getTrackedShip(int n) {
  if (n < 0) return 0;
  int index = 0;
  for (auto* node = trackList.firstLink(); node; node = node->next, ++index) {
    if (index == n) {
      registerObject(node->value.get(), "ship");
      return 1;
    }
  }
  return 0;
}

int Level::countTrackedShipName(const std::string& shipName) {
  int count = 0;
  for (auto* node = trackList.firstLink(); node; node = node->next)
    if (Ship* ship = asShip(*node->value); ship && equalsIgnoringCase(shipName, ship->name))
      ++count;
  return count;
}

void Level::killUntrackedShips(int faction) {
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!ship || trackList.contains(ship)) return;
    // Faction 0 means every faction. Armour is set to 0 on each untracked ship that matches.
    if (faction == 0 || ship->faction == faction) ship->armour = 0;
  });
}

void Level::addToWarpedList(Entity* s) {
  if (s) warpedOutList.addLast(Ref<Object>(s));
}

void Level::addBoss(const std::string& bossName) {
  // Stored lower-cased; isBossShip passes this list to listedBossName for the match.
  bossNameList.push_back(toLowerText(bossName));
}

int Level::isBossShip(Entity* s) {
  Ship* ship = s ? asShip(*s) : nullptr;
  return ship && !listedBossName(bossNameList, *ship).empty() ? 1 : 0;
}
