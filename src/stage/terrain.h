#pragma once
// One terrain tile of the stage map: a 256-pixel square driven by the terrain
// script "terrain_" + name + ".lua", with its own variables and timers, and
// the ships it tracks (a spawner tracks its template ship). The stage calls
// the script's "initHost" once, "updateHost" every frame and "shipWithin" for
// every ship standing on the tile.

#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "script/timer.h"
#include "script/var_array.h"
#include "sim/entity.h"

// Side of a tile in pixels, and the column (or row) whose tile starts at 0.
constexpr int terrainTileSize = 256;
constexpr int terrainCentreCell = 50;
// The stage map is terrainGridSize x terrainGridSize tiles.
constexpr int terrainGridSize = 100;

class Terrain : public Object {
 public:
  // Puts the tile at column col and row row: coordx, coordy, x, y, wid, het, centerx, centery.
  void calculateDimensions(int col, int row);
  // Starts tracking the ship (once).
  void trackShip(Entity* s);
  // Stops tracking the ship.
  void loseShip(Entity* s);
  // Registers the n-th tracked ship (from 0) for scripts as "ship"; 0. Nothing when there are
  // fewer.
  int getTrackedShip(int n);
  // 1 when the ship is tracked.
  int isTrackingShip(Entity* s);
  // Number of tracked ships.
  int countTrackedShips();
  // Stops tracking every ship.
  void clearTracking();
  // Ticks the tile's timer `name` (made with `interval` when missing); 1 in the frame it dings.
  int hasTimerTicked(const std::string& name, int interval);

  // Drops tracked ships that are dead and returns how many remain (the stage, each frame).
  int recountTrackedShips();

  std::string name;
  int scriptslot = 0;
  int coordx = 0;
  int coordy = 0;
  int x = 0;
  int y = 0;
  int wid = 0;
  int het = 0;
  int centerx = 0;
  int centery = 0;
  Entity::WorldList trackList;
  int trackCount = 0;
  Ref<VarArray> vars = makeRef<VarArray>();
  TimerList timerList;
  int solid = 0;
  int callUpdate = 1;
  int callWithin = 1;
};
