#pragma once
// The autopilot of automated runs (`--controls autopilot`): it flies the
// local player's ship the way a careful player would: to the lit beacon when
// there is one, else at the nearest enemy, leading it and firing once it is
// in reach while keeping a stand-off distance (it turns away and comes round
// rather than ramming, and keeps out of the cone of an enemy's forward guns),
// jinking across a shot about to hit and raising the ability (a stock ship's
// shield) when one is on it, keeping its distance when its armour runs low;
// with no enemy, to whatever is lying about to be picked up. It steers only
// where the battle runs in this process (single player or the host).

class Level;
class Ship;
class TGNetObject;

struct Steering {
  bool thrust = false;
  bool fire = false;
  bool ability = false;  // the ability control (the shield of a stock ship)
  bool afterburn = false;
  double aimX = 0, aimY = 0;  // a point of the world
};

// What the pilot of `ship` does on this frame of `stage`.
Steering autopilotSteering(const Level& stage, Ship& ship);

// Writes this frame's steering of the local player's ship into the input
// object; leaves it alone when there is no such ship here.
void applyAutopilot(TGNetObject& input);

// Whether the autopilot plays for the player (`--controls autopilot`): then
// the starmap, the game-over screen and the credits answer for the player
// too, the way a player who wants to go on would. Off in a player's game.
bool autopilotInCharge();
void setAutopilotInCharge(bool inCharge);
