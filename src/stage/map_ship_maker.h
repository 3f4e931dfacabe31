#pragma once
// The hook through which a map's "e" records get their ships. Ships are made
// by the ship factory, which belongs to the ships of a later part of the game;
// until it fills this hook in, the loader keeps every "e" record in the stage's
// `mapSpawns` (and still places the spawner tiles with their variables), and
// logs that the ships wait for the factory.

#include <functional>

#include "base/object.h"
#include "stage/map_file.h"

class Entity;
class Level;

// place = true: create the ship and put it into the world at (x, y) as
// `createShip` does (spawnmode 2). place = false: build the spawner's template
// ship for the stage's mission, not placed in the world. Returns the ship, or
// null when it could not be made.
using MapShipMaker =
    std::function<Ref<Entity>(Level& stage, const MapSpawnRecord& spawn, bool place, int x, int y)>;

// The one hook; empty until the ship factory fills it in.
MapShipMaker& mapShipMaker();
