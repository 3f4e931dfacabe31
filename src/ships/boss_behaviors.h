#pragma once
// The pieces the boss fights share: the death show every boss puts on (a
// message, slow motion, a ring of double explosions), the wipe of a boss's
// faction, the cap on the minions a boss may have alive at once, the walk
// from a placeholder back to its ship, and the blink destination rule of the
// bulwarks. Each boss family lives in its own behavior_bosses_*.cpp and adds
// itself to the behaviour table through the adders below.

#include <string>

#include "ships/behaviors.h"

class Gertrude;
class Ship;

// Live minions a boss may have at once; a spawn past it is skipped (logged once).
constexpr int bossMinionCap = 64;

// How a boss goes out.
struct BossDeathShow {
  const char* message;    // shown for 2500 ms ("" for none)
  int slowMotionMs;       // slow motion at a quarter speed for this long
  const char* blast;      // the big explosion of each of the 11 pairs
  const char* blastSlow;  // its slow companion
};

// Whether the boss's armour is gone (or it is already dead).
bool bossDown(const Ship& ship);
// The death show, once per ship (the controller variable "deathshow" guards it).
// Returns true on the one frame it played.
bool playBossDeath(BehaviorFrame& frame, const BossDeathShow& show);
// Every other living ship of the boss's faction drops nothing and dies, except
// ships whose name equals `spared` (ignoring case; "" spares none).
void destroyFactionOf(const Ship& boss, const std::string& spared);
// Whether one more minion may come: `live` below the cap. Logs
// "boss minion cap reached (64 live)" once per boss (controller "minioncap").
bool minionCapAllows(BehaviorFrame& frame, int live);
// Living ships of the ship's faction whose behaviour is `behavior` (ignoring case), itself
// excluded.
int countFactionShips(const Ship& ship, const std::string& behavior);
// The ship behind a placeholder, or null when it is gone.
Ship* shipBehind(const Gertrude& placeholder);
// The bulwark's rule for a blink destination coordinate: a magnitude below
// 500 is pushed out to 500 keeping its sign; exactly 0 stays 0.
int pushedOutOfCentre(int coordinate);
// The controller variable `name` of another ship (0 without a controller).
float shipVar(const Ship& ship, const std::string& name);

// Raises or lowers the caution marker over a boss or part. The ship places
// its marker when "caution" turns 1 and sets it to 2; the raise therefore only
// starts from 0, or a fresh marker would be left in the world every frame.
void showCaution(VarArray& vars, bool raised);

// The families.
void addBulwarkAndWraithBehaviors(BehaviorTable& table);
void addReefAndDodongoBehaviors(BehaviorTable& table);
void addAxelAndArchangelBehaviors(BehaviorTable& table);
