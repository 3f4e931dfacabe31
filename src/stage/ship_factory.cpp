/*
 * Builds stage ships. buildStageShip first requires the chassis to exist, then tries the
 * configured factory hook, and otherwise assembles the ship from the chassis's own components.
 */
#include "stage/ship_factory.h"

#include "base/log.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "stage/level.h"

ConfiguredShipFactory& configuredShipFactory() {
  static ConfiguredShipFactory factory;
  return factory;
}

Ref<Ship> buildStageShip(Level& stage, const std::string& chassis, const std::string& config,
                         int faction, const std::string& behavior) {
  // The chassis is checked first, so the factory is never asked for an unknown chassis.
  Chassis* found = findChassis(chassis);
  if (!found) {
    printLog("cannot build a ship: no chassis \"" + chassis + "\"");
    return nullptr;
  }
  // An empty std::function tests false, so the hook is skipped until it is filled in. A null ship
  // from it also falls through to the stock build.
  if (const ConfiguredShipFactory& factory = configuredShipFactory()) {
    if (Ref<Ship> ship = factory(chassis, config, stage.missionName, behavior)) {
      ship->faction = faction;
      return ship;
    }
  }
  Ref<Ship> ship = makeRef<Ship>();
  ship->recalc_base(chassis);
  ship->config = config;
  ship->faction = faction;
  ship->behavior = behavior.empty() ? found->behavior : behavior;
  // Components are copied by name along with their placement. A name newComponent cannot make is
  // skipped, and init runs after every copy is added.
  found->compList.forEach([&](Component& placed) {
    Ref<Component> copy = newComponent(placed.name);
    if (!copy) return;
    copy->x = placed.x;
    copy->y = placed.y;
    copy->rot = placed.rot;
    copy->locked = placed.locked;
    ship->compList.addLast(copy);
  });
  ship->init(0);
  return ship;
}
