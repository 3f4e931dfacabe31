// The stage's tracked ships (the ones that matter for victory, beacons and
// the kill multiplier), the warped-out list and the bosses.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/level.h"

namespace {

std::string lowerCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An empty wanted name matches every ship; else the names match ignoring case.
bool nameMatches(const std::string& wanted, const std::string& actual) {
  return wanted.empty() || equalsIgnoringCase(wanted, actual);
}

}  // namespace

void Level::trackShip(Entity* s) {
  if (s && !trackList.contains(s)) trackList.addLast(Ref<Entity>(s));
}

void Level::loseShip(Entity* s) {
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
    if (!ship || std::fabs(ship->x - point->x) > 128 || std::fabs(ship->y - point->y) > 128) return;
    if (!nameMatches(shipName, ship->name)) return;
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
    if (faction == 0 || ship->faction == faction) ship->armour = 0;
  });
}

void Level::addToWarpedList(Entity* s) {
  if (s) warpedOutList.addLast(Ref<Object>(s));
}

void Level::addBoss(const std::string& bossName) {
  bossNameList.push_back(lowerCased(bossName));
}

int Level::isBossShip(Entity* s) {
  Ship* ship = s ? asShip(*s) : nullptr;
  if (!ship) return 0;
  auto listed = [&](const std::string& candidate) {
    return !candidate.empty() && std::find(bossNameList.begin(), bossNameList.end(),
                                           lowerCased(candidate)) != bossNameList.end();
  };
  if (listed(ship->name) || listed(ship->config)) return 1;
  const std::string& config = ship->config;
  if (!config.empty() && config.back() == '2' && listed(config.substr(0, config.size() - 1)))
    return 1;
  return 0;
}
