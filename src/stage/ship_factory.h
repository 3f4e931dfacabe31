#pragma once
// The stage's one way to build a ship from a chassis name and a configuration
// name. Until ship configurations can be read for the stage's mission, a ship
// is built from the chassis with the chassis's own components, and the
// configuration name is kept on the ship (bosses are known by it). Every
// caller (createShip, warp-ins, map records, spawner templates) goes through
// buildStageShip, so pointing it at the configuration factory changes them all.

#include <string>

#include "base/object.h"

class Level;
class Ship;

// A ship of the chassis in the faction with the behaviour ("" = the chassis's
// own), assembled and with its controller, not yet in the world. Null (logged)
// when no chassis of that name is loaded.
Ref<Ship> buildStageShip(Level& stage, const std::string& chassis, const std::string& config,
                         int faction, const std::string& behavior);
