#pragma once
// Ship configurations: a chassis, a configuration name, a colour scheme and
// the placed components, stored one per file in the configuration folder
// (see ship_config_files.h) as one text line of "{key}value" segments:
// "{sname}" the chassis name, "{cname}" the configuration name, "{color}"
// the colour scheme and one "{comp}" per component in its short text form.
// The same line travels between LAN peers.
//
// `ShipConfig` is the configuration as data, before a ship is built from it:
// loading follows the fallback chain (the owner's file, the stock "base"
// file of that name, the stock "null" file, and finally the chassis's own
// components, which then become the stock "null" file). Every text read here
// is outside input: a line is capped in size and component count, unknown
// components are skipped, placements come only from the short form, and an
// unknown chassis gives no configuration. Each skip is logged. A file that
// cannot be read is renamed aside ("<file>.damaged"), never written over,
// and the player is told (takeUnreadConfigNotices).

#include <array>
#include <list>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"

class Component;

// The most components a configuration holds (one per tile of the 11 x 11 grid).
constexpr std::size_t maxConfigComponents = 121;
// The longest configuration line read from a file or a peer.
constexpr std::size_t maxConfigLineBytes = 64 * 1024;

class ShipConfig : public Object {
 public:
  std::string name;          // the chassis name
  std::string config;        // the configuration name
  std::string config_owner;  // lower-case owner the file came from
  int color = 0;
  RefList<Component> compList;
};

// The ".ship" line of a configuration.
std::string shipConfigText(ShipConfig& ship);

// Reads a ".ship" line into `into` (its name set and its components replaced
// on "{sname}") or, when null, into a new configuration.
Ref<ShipConfig> shipConfigFromText(const Ref<ShipConfig>& into, const std::string& text);

// Loads a configuration with its fallbacks; null (logged) for an unknown chassis.
Ref<ShipConfig> loadShipConfigData(const std::string& chassis, const std::string& config,
                                   const std::string& owner);

// Writes the configuration's file for an owner ("" is "base"), whole or not
// at all; false (logged) when the names are unfit or the write failed.
bool saveShipConfigData(ShipConfig& ship, const std::string& owner);

// The configurations of the folder whose chassis is loaded and whose owner
// is `owner` (any case), or "base" too when includeBase is set, as
// {owner, chassis, configuration} in listing order.
std::list<std::array<std::string, 3>> configFilesOf(const std::string& owner, int includeBase);

// What the ship factory builds a ship from: the drop-ship rings checked
// first, then the configuration named `config` ("null" when ""; with no
// owner the stock default of the chassis) loaded with its fallbacks. Null
// (logged) for an unknown chassis.
Ref<ShipConfig> factoryShipConfig(const std::string& chassis, const std::string& config,
                                  const std::string& owner);

// What the player is to be told about configuration files that could not be
// read (each kept aside as "<file>.damaged"), emptied by the call. The menus
// show them.
std::vector<std::string> takeUnreadConfigNotices();

// Raises FatalError "Hey now, no recursive ship dropping craziness!" when
// the drop ships of `chassis` lead back to a chassis already on the way
// (A drops B drops A, or longer rings), before any ship is built.
void checkDropShipCycles(const std::string& chassis);
