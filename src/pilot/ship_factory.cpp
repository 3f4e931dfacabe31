/*
 * Builds ships from configuration data and turns ships back into data, ".ship" text and ship entry
 * text. A ShipConfig is the data form: applyConfig copies it into a ship whose chassis was set by
 * recalc_base, and configOf does the reverse, sharing the component objects rather than copying
 * them. makeShip is the main path: it loads the configuration, builds the ship, sets behaviour,
 * position and chassis flags, builds the drop ships by calling itself, and only then calls init.
 * Six of these functions are registered for scripts, and a static initialiser installs makeShip as
 * the stage's configured ship factory, so ships the stage makes go through the same path.
 */
#include "pilot/ship_factory.h"

#include "base/log.h"
#include "base/text_format.h"
#include "pilot/ship_config.h"
#include "pilot/ship_config_files.h"
#include "script/script_class.h"
#include "ships/ability.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "stage/ship_factory.h"

namespace {

// The configuration's data into a ship (its chassis already attached).
void applyConfig(Ship& ship, ShipConfig& data) {
  ship.name = data.name;
  ship.config = data.config;
  ship.config_owner = data.config_owner;
  ship.color = data.color;
  // Cleared first so the configuration replaces the ship's components rather than adding to them;
  // the same Component objects then sit in both the data and the ship.
  ship.compList.clear();
  data.compList.forEach(
      [&](Component& component) { ship.compList.addLast(Ref<Component>(&component)); });
}

// The ship's configuration as data (sharing its components).
Ref<ShipConfig> configOf(Ship& ship) {
  Ref<ShipConfig> data = makeRef<ShipConfig>();
  data->name = ship.name;
  data->config = ship.config;
  data->config_owner = ship.config_owner;
  data->color = ship.color;
  ship.compList.forEach(
      [&](Component& component) { data->compList.addLast(Ref<Component>(&component)); });
  return data;
}

Ref<Ship> shipFrom(ShipConfig& data, const std::string& chassis) {
  Ref<Ship> ship = makeRef<Ship>();
  // The chassis must be attached before applyConfig runs; applyConfig relies on it being there.
  ship->recalc_base(chassis);
  applyConfig(*ship, data);
  return ship;
}

}  // namespace

Ref<Ship> makeShip(const std::string& chassis, const std::string& config, const std::string& owner,
                   int initArg, const std::string& behavior, int x, int y) {
  // 1. and 2. The configuration (drop-ship rings refused before anything is built).
  Ref<ShipConfig> data = factoryShipConfig(chassis, config, owner);
  if (!data) return nullptr;
  Ref<Ship> ship = shipFrom(*data, chassis);
  Chassis* base = ship->base.get();
  // A null base means recalc_base found no chassis of that name, so no ship is returned.
  if (!base) return nullptr;
  // 3. Behaviour, place and the chassis's flags.
  ship->behavior = behavior.empty() ? base->behavior : behavior;
  ship->x = static_cast<float>(x);
  ship->y = static_cast<float>(y);
  ship->hitScale = base->hitScale;
  ship->iconable = base->iconable;
  // 4. Drop ships (rings were refused in step 1).
  for (const std::string& drop : base->dropShipList)
    if (Ref<Ship> dropped = makeShip(drop, "", "", 0, "", 0, 0)) ship->dropList.addLast(dropped);
  // 5.
  ship->init(initArg);
  return ship;
}

Ref<Ship> loadShipConfig(const std::string& chassis, const std::string& config,
                         const std::string& owner) {
  Ref<ShipConfig> data = loadShipConfigData(chassis, config, owner);
  // Unlike makeShip, this sets no behaviour or position and does not call init.
  return data ? shipFrom(*data, chassis) : nullptr;
}

void saveShipConfig(const Ref<Ship>& ship, const std::string& owner) {
  if (ship) saveShipConfigData(*configOf(*ship), owner);
}

void deleteShipConfigOf(const Ref<Ship>& ship, const std::string& owner) {
  if (ship) deleteShipConfig(ship->name, ship->config, owner);
}

std::string shipConfigString(const Ref<Ship>& ship) {
  return ship ? shipConfigText(*configOf(*ship)) : std::string();
}

Ref<Ship> shipFromConfigString(const Ref<Ship>& ship, const std::string& text) {
  // With an existing ship, its current configuration is the base the text is read over; without
  // one, the text is read from nothing.
  Ref<ShipConfig> data = shipConfigFromText(ship ? configOf(*ship) : nullptr, text);
  Ref<Ship> result = ship;
  if (!result) {
    if (!findChassis(data->name)) {
      // The name comes from outside text, so the log quotes at most 40 characters of it.
      printLog("no chassis named '" + data->name.substr(0, 40) + "'; no ship made");
      return nullptr;
    }
    result = makeRef<Ship>();
    result->recalc_base(data->name);
    applyConfig(*result, *data);
    // Only a newly made ship is initialised; an existing ship just takes the new data. Both cases
    // are reset below.
    result->init(0);
  } else {
    applyConfig(*result, *data);
  }
  result->reset(0);
  return result;
}

std::list<Ref<Ship>> configShipsOf(const std::string& owner, int includeBase) {
  std::list<Ref<Ship>> ships;
  // Each file carries its own owner, so stock files included by includeBase are built under their
  // own owner rather than the one asked for. Files whose ship cannot be built are left out.
  for (const auto& [fileOwner, chassis, config] : configFilesOf(owner, includeBase))
    if (Ref<Ship> ship = makeShip(chassis, config, fileOwner, 0, "", 0, 0)) ships.push_back(ship);
  return ships;
}

std::string shipEntryText(const Ref<Ship>& ship, int costMode, int pluggedOnly) {
  if (!ship || !ship->base) return "";
  Chassis& base = *ship->base;
  std::string text = "[name]" + base.displayName + "[config]" + ship->config + "[gfxpath]" +
                     base.gfxFile + "[color]" + std::to_string(ship->color) + "[desc]" + base.desc;
  // Stat keys are written only when the ship has stats; barrier is truncated to an integer, while
  // the others go through formatFloat.
  if (ship->stat) {
    text += "[armourmax]" + formatFloat(ship->stat->armour);
    text += "[barriermax]" + std::to_string(static_cast<int>(ship->stat->barrier));
    text += "[speedmax]" + formatFloat(ship->stat->maxSpeed);
    text += "[juicemax]" + formatFloat(ship->stat->juice);
    text += "[turnrate]" + formatFloat(ship->stat->turnRate);
  }
  if (Ref<Ability> first = ship->abilityList.first()) text += "[abilityname]" + first->name;
  // Two passes put every "[gun1]" before every "[gun2]". Add-ons and non-gun components are
  // skipped, and with pluggedOnly set, so are unplugged guns.
  for (int group = 0; group < 2; ++group)
    ship->compList.forEach([&](Component& component) {
      if (component.componentClass != "gun" || component.addon || component.alt != group) return;
      if (pluggedOnly && !component.plugged) return;
      text += (group == 0 ? "[gun1]" : "[gun2]") + component.name;
    });
  // Example: chassis cost 100 and components costing 20 and 30 give 150 in mode 0, 0 in mode 1 and
  // 100 in mode 2.
  int cost = costMode == 1 ? 0 : base.cost;
  if (costMode == 0) ship->compList.forEach([&](Component& component) { cost += component.cost; });
  text += "[cost]" + std::to_string(cost);
  return text;
}

VANTREL_SCRIPT_FUNCTIONS(shipFactory) {
  script.function("makeShip", &makeShip);
  script.function("loadShipConfig", &loadShipConfig);
  script.function("shipConfigString", &shipConfigString);
  script.function("shipFromConfigString", &shipFromConfigString);
  script.function("configShipsOf", &configShipsOf);
  script.function("shipEntryText", &shipEntryText);
}

namespace {

// Ships the stage makes (scripts, maps, spawners, warp-ins) come in the
// mission's configurations, falling back to the stock ones.
[[maybe_unused]] const bool stageShipsFromConfigurations = [] {
  // Stage-made ships get initArg 0 and start at (0, 0).
  configuredShipFactory() = [](const std::string& chassis, const std::string& config,
                               const std::string& owner, const std::string& behavior) {
    return makeShip(chassis, config, owner, 0, behavior, 0, 0);
  };
  return true;
}();

}  // namespace
