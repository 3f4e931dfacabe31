/*
 * Places a terrain tile, keeps the ships it tracks, and exposes its fields and methods to scripts.
 * trackShip adds a ship once, and recountTrackedShips drops dead ships and refreshes trackCount.
 * getTrackedShip passes a ship to scripts by registering it rather than returning it.
 */
#include "stage/terrain.h"

#include "script/lua_bridge.h"
#include "script/named_timers.h"
#include "script/script_class.h"

void Terrain::calculateDimensions(int col, int row) {
  coordx = col;
  coordy = row;
  // Column 50 gives x = 0 and centerx = 12800 - 12672 = 128, the middle of its 256-pixel tile.
  // Column 0 gives x = -12800.
  x = (col - terrainCentreCell) * terrainTileSize;
  y = (row - terrainCentreCell) * terrainTileSize;
  wid = terrainTileSize;
  het = terrainTileSize;
  centerx = col * terrainTileSize - 12672;
  centery = row * terrainTileSize - 12672;
}

void Terrain::trackShip(Entity* s) {
  // The contains check keeps duplicates out, and null is ignored.
  if (s && !trackList.contains(s)) trackList.addLast(Ref<Entity>(s));
}

void Terrain::loseShip(Entity* s) {
  if (s) trackList.remove(s);
}

// A negative n or an n past the end registers nothing. The return is always 0, and the ship
// reaches scripts only under the registered name "ship".
int Terrain::getTrackedShip(int n) {
  if (n < 0) return 0;
  int at = 0;
  for (auto* link = trackList.firstLink(); link; link = link->next, ++at) {
    if (at == n) {
      registerObject(link->value.get(), "ship");
      break;
    }
  }
  return 0;
}

int Terrain::isTrackingShip(Entity* s) {
  return s && trackList.contains(s) ? 1 : 0;
}

int Terrain::countTrackedShips() {
  return static_cast<int>(trackList.size());
}

void Terrain::clearTracking() {
  trackList.clear();
}

int Terrain::hasTimerTicked(const std::string& timerName, int interval) {
  // Timers are kept per tile in timerList; namedTimerTick finds the timer or makes it.
  return namedTimerTick(timerList, timerName, interval);
}

int Terrain::recountTrackedShips() {
  trackList.forEach([this](Entity& ship) {
    // Death is read from the ship's stageFacts, and dead ships are removed during the walk.
    if (ship.stageFacts().dead) trackList.remove(&ship);
  });
  // trackCount is the cached count that scripts read as a field, while countTrackedShips reads the
  // list size directly.
  trackCount = static_cast<int>(trackList.size());
  return trackCount;
}

// recountTrackedShips is not registered here, so scripts cannot call it; scripts see only its
// trackCount result.
VANTREL_SCRIPT_CLASS(Terrain, Object) {
  script.field("name", &Terrain::name);
  script.field("scriptslot", &Terrain::scriptslot);
  script.field("coordx", &Terrain::coordx);
  script.field("coordy", &Terrain::coordy);
  script.field("x", &Terrain::x);
  script.field("y", &Terrain::y);
  script.field("wid", &Terrain::wid);
  script.field("het", &Terrain::het);
  script.field("centerx", &Terrain::centerx);
  script.field("centery", &Terrain::centery);
  script.field("trackList", &Terrain::trackList);
  script.field("trackCount", &Terrain::trackCount);
  script.field("vars", &Terrain::vars);
  script.field("timerList", &Terrain::timerList);
  script.field("solid", &Terrain::solid);
  script.field("callUpdate", &Terrain::callUpdate);
  script.field("callWithin", &Terrain::callWithin);
  script.method("calculateDimensions", &Terrain::calculateDimensions);
  script.method("trackShip", &Terrain::trackShip);
  script.method("loseShip", &Terrain::loseShip);
  script.method("getTrackedShip", &Terrain::getTrackedShip);
  script.method("isTrackingShip", &Terrain::isTrackingShip);
  script.method("countTrackedShips", &Terrain::countTrackedShips);
  script.method("clearTracking", &Terrain::clearTracking);
  script.method("hasTimerTicked", &Terrain::hasTimerTicked);
}
