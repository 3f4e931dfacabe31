#pragma once
// The stage's one dispatch point for the work that belongs to other parts of
// the game: the contact handlers (shot hits ship, item touches ship, gravity
// well contact, what follows the bounce of two ships), the per-ship steps of
// the world step (AI, terrain), the ship queries of the stage's bookkeeping
// and the writes into the players' HUD objects. Each part fills in its entry
// once at start-up; an empty entry does nothing (or answers "no").

#include <functional>
#include <string>

#include "base/object.h"

class Entity;
class Level;

struct StageHooks {
  // Ship-to-ship contact after the bounce: ordnance, "inert", ram damage and
  // nemesis, the friendly touch. `impact` is the bounce's impact value.
  std::function<void(Entity& a, Entity& b, int impact)> shipMeetsShip;
  // A shot touches a ship.
  std::function<void(Entity& ship, Entity& shot)> shotHitsShip;
  // An item touches a ship.
  std::function<void(Entity& ship, Entity& item)> itemTouchesShip;
  // A gravity well touches another entity.
  std::function<void(Entity& well, Entity& other)> gravityWellContact;

  // World step, per ship: its AI behaviour.
  std::function<void(Entity& ship)> runBehavior;
  // The repair key: Ship.repair(amount) on a player's ship.
  std::function<void(Entity& ship, float amount)> repairShip;
  // The end of the world step: each player's ship state into its HUD object,
  // identities for replicated objects still without one.
  std::function<void(Level& stage)> writePlayerHuds;
  // Stage update: the fade and the beacon string into every player's HUD object.
  std::function<void(Level& stage, float fade)> writeFadeToHuds;
  std::function<void(Level& stage, const std::string& beacons)> writeBeaconsToHuds;
  // Stage update: the deflected beams' bookkeeping.
  std::function<void(Level& stage)> updateDeflectedBeams;
  // Whether a ship is one of the stage's bosses.
  std::function<bool(Level& stage, Entity& ship)> isBossShip;
  // A player's ship was replaced (the player took over its killer): the new
  // ship becomes that player's ship in the player's HUD object. Empty: nothing.
  std::function<void(Level& stage, Entity& oldShip, Entity& newShip)> playerShipReplaced;
  // Every player's next ship is built from chassis and config (written into the
  // players' HUD objects for the deploy screen). Empty: logged and ignored.
  std::function<void(Level& stage, const std::string& chassis, const std::string& config)>
      setPlayerShips;
  // A floating text (text, x, y, milliseconds) at a point of the stage.
  std::function<Ref<Entity>(const std::string& text, int x, int y, int time)> createText;
};

StageHooks& stageHooks();
