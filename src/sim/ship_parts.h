#pragma once
// The parts of ships that gravity wells and warp-ins need but that belong to
// the ships themselves (chassis, shots, the ship factory, the drop list).
// The ships of a later part of the game fill these in; while one is empty the
// wells and warp-ins do the plain thing said beside it.

#include <functional>
#include <string>

#include "base/object.h"

class Entity;
class Level;

struct ShipParts {
  // A shot's age in milliseconds (lifetimerMax - lifetimer). Empty: wells
  // treat every shot as old (pushed, but friendly-fire rules unchanged).
  std::function<int(Entity& shot)> shotAgeMs;
  // The image (in the ship graphics) that a ship's chassis names; "" for none.
  std::function<std::string(Entity& ship)> chassisImage;
  // A ship's own behaviour ("player" for a human's ship). Empty: no ship
  // counts as the player's (a warp-in's charge sound plays where it happens).
  std::function<std::string(Entity& ship)> shipBehavior;
  // The chassis `material` of a ship (3: a warp-in shows no swirl, sparkle or sound).
  std::function<int(Entity& ship)> chassisMaterial;
  // Builds a ship of this chassis and configuration for the stage's mission,
  // with faction and behaviour, tracked like createShip, not yet placed.
  // Empty: warpShip logs that no ship could be made and gives null.
  std::function<Ref<Entity>(Level& stage, const std::string& chassis, const std::string& config,
                            int faction, const std::string& behavior)>
      makeShip;
  // Puts a built ship into the world at (x, y) (the stage's placeShip).
  std::function<void(Level& stage, Entity& ship, int x, int y)> placeShip;
  // Creates the carrier (chassis "Warp", no configuration) at (x, y) in the
  // ship's faction, sets its controller variable "warptime" to time and puts
  // the ship into its drop list, to be released when the carrier's script
  // ends it. Empty: the ship is placed at once instead.
  std::function<Ref<Entity>(Level& stage, Entity& ship, int x, int y, int time)> makeWarpCarrier;
};

// The one set of ship parts (filled in at start-up by the ships).
ShipParts& shipParts();
