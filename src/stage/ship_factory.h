#pragma once
// The stage's one way to build a ship from a chassis name and a configuration
// name. The configuration factory (filled in at start-up by the pilots' side,
// which owns configuration files) builds it in the stage mission's
// configuration, falling back to the stock ones. Without that factory, or
// when it makes nothing, the ship is built from the chassis with the
// chassis's own components and keeps the configuration name (bosses are known
// by it). Every caller (createShip, warp-ins, map records, spawner templates)
// goes through buildStageShip.

#include <functional>
#include <string>

#include "base/object.h"

class Level;
class Ship;

// A ship of the chassis in the faction with the behaviour ("" = the chassis's
// own), assembled and with its controller, not yet in the world. Null (logged)
// when no chassis of that name is loaded.
// A ship of the chassis in the owner's configuration with the behaviour ("" =
// the chassis's own), initialised; null when none can be made.
using ConfiguredShipFactory =
    std::function<Ref<Ship>(const std::string& chassis, const std::string& config,
                            const std::string& owner, const std::string& behavior)>;
ConfiguredShipFactory& configuredShipFactory();

Ref<Ship> buildStageShip(Level& stage, const std::string& chassis, const std::string& config,
                         int faction, const std::string& behavior);
