#pragma once
// The one ship factory and the ship side of configurations: every ship built
// from data (campaign, battles, deploy screen, LAN games, hangar) comes from
// `makeShip`, which loads its configuration with the fallbacks of
// ship_config.h and builds the ship, its drop ships included. Drop-ship
// rings are found before anything is built; an unknown chassis gives no ship.

#include <list>
#include <string>

#include "base/object.h"

class Ship;

// A ship of the chassis in a configuration of an owner ("" config: "null";
// "" owner: the chassis's stock default), placed at (x, y) and given the
// behaviour (the chassis's when ""), then `init(initArg)`. Null (logged) for
// an unknown chassis; raises FatalError "Hey now, no recursive ship dropping
// craziness!" for a drop-ship ring.
Ref<Ship> makeShip(const std::string& chassis, const std::string& config, const std::string& owner,
                   int initArg, const std::string& behavior, int x, int y);
// A ship with the configuration loaded (fallbacks included), not initialised.
Ref<Ship> loadShipConfig(const std::string& chassis, const std::string& config,
                         const std::string& owner);
// Writes the ship's configuration file for the owner ("" is "base").
void saveShipConfig(const Ref<Ship>& ship, const std::string& owner);
// Deletes the configuration file of the ship's chassis and configuration.
void deleteShipConfigOf(const Ref<Ship>& ship, const std::string& owner);
// The ".ship" line of a ship.
std::string shipConfigString(const Ref<Ship>& ship);
// Reads a ".ship" line into the ship (or, without one, a new initialised ship).
Ref<Ship> shipFromConfigString(const Ref<Ship>& ship, const std::string& text);
// Ships of every configuration of the owner (and the stock ones when includeBase).
std::list<Ref<Ship>> configShipsOf(const std::string& owner, int includeBase);
// The ship entry text of one ship (see ship_entry.h); costMode 0 chassis and
// components, 1 free, 2 the chassis alone.
std::string shipEntryText(const Ref<Ship>& ship, int costMode, int pluggedOnly);
