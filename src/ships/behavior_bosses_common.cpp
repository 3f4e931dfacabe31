// The common boss death and the helpers the boss fights share (see
// boss_behaviors.h), and the one adder that puts every boss into the table.
#include <string>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/var_array.h"
#include "shell/frame_timing.h"
#include "ships/boss_behaviors.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/emitter.h"
#include "sim/world_lists.h"
#include "ui/messages.h"

namespace {

// Holds the helpers the boss behaviours share: a death show that runs once, slows time and
// scatters paired explosions; a purge of the boss's faction; a minion-cap check that logs once;
// counting faction ships and finding the ship behind a placeholder; pushing a coordinate away from
// the centre; and reading another ship's vars. The one-time work is latched by flags kept in the
// frame's vars ("deathshow", "minioncap").
constexpr int bossExplosionPairs = 11;
constexpr int bossExplosionSpread = 150;

// num is the particle count; playBossDeath passes 30 for the fast effect and 15 for the slow one.
void blastAt(const char* effect, float x, float y, int num) {
  Ref<Emitter> emitter = spawnEmitter(effect, 0);
  emitter->x = x;
  emitter->y = y;
  emitter->num = num;
  emitter->upload(0, 0, 0);
}

}  // namespace

// Lowering clears the flag; raising writes 1 only while it is 0, so any other nonzero value
// already stored is kept.
void showCaution(VarArray& vars, bool raised) {
  if (!raised)
    vars.set("caution", 0);
  else if (vars.get("caution") == 0)
    vars.set("caution", 1);
}

bool bossDown(const Ship& ship) {
  return ship.armour <= 0 || ship.dead;
}

bool playBossDeath(BehaviorFrame& frame, const BossDeathShow& show) {
  // The latch makes this return true on the first call only, so callers run their faction purge
  // once.
  if (frame.vars.get("deathshow") != 0) return false;
  frame.vars.set("deathshow", 1);
  Ship& ship = frame.ship;
  if (show.message && *show.message) showMessage(show.message, 2500);
  frameTiming.timeRate = 0.25f;
  frameTiming.slowMotionTimer = static_cast<float>(show.slowMotionMs);
  GameRandom& random = gameRandom();
  // Each of the 11 pairs lands within ±150 px of the ship on each axis, both effects at the same
  // point.
  for (int pair = 0; pair < bossExplosionPairs; ++pair) {
    float x = finiteOrZero(ship.x + random.range(-bossExplosionSpread, bossExplosionSpread));
    float y = finiteOrZero(ship.y + random.range(-bossExplosionSpread, bossExplosionSpread));
    blastAt(show.blast, x, y, 30);
    blastAt(show.blastSlow, x, y, 15);
  }
  return true;
}

void destroyFactionOf(const Ship& boss, const std::string& spared) {
  // Victims are gathered first and killed after the scan, so death() never runs while shipList is
  // being walked.
  std::vector<Ref<Ship>> doomed;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (!other || other == &boss || other->dead || other->faction != boss.faction) return;
    // spared is matched against the ship's name, not its behaviour; an empty string spares no one.
    if (!spared.empty() && equalsIgnoringCase(other->name, spared)) return;
    doomed.push_back(Ref<Ship>(other));
  });
  for (const Ref<Ship>& ship : doomed) {
    ship->noItemDrop();
    ship->carriedItemList.clear();
    ship->death();
  }
}

bool minionCapAllows(BehaviorFrame& frame, int live) {
  // Below the cap it always allows; at or above it refuses, logging only the first refusal per
  // ship.
  if (live < bossMinionCap) return true;
  if (frame.vars.get("minioncap") == 0) {
    frame.vars.set("minioncap", 1);
    printLog("boss minion cap reached (" + std::to_string(bossMinionCap) + " live)");
  }
  return false;
}

int countFactionShips(const Ship& ship, const std::string& behavior) {
  int count = 0;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (other && other != &ship && !other->dead && other->armour > 0 &&
        other->faction == ship.faction && equalsIgnoringCase(other->behavior, behavior))
      ++count;
  });
  return count;
}

Ship* shipBehind(const Gertrude& placeholder) {
  if (placeholder.dead) return nullptr;
  Ship* found = nullptr;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!found && ship && ship->placeholder.get() == &placeholder) found = ship;
  });
  return found;
}

int pushedOutOfCentre(int coordinate) {
  // For example, 120 becomes 500 and -30 becomes -500, while 0 and 700 are returned unchanged.
  if (coordinate > 0 && coordinate < 500) return 500;
  if (coordinate < 0 && coordinate > -500) return -500;
  return coordinate;
}

float shipVar(const Ship& ship, const std::string& name) {
  // A ship without a controller or vars reads as 0.
  if (!ship.controller || !ship.controller->vars) return 0;
  return ship.controller->vars->get(name);
}

void addBossBehaviors(BehaviorTable& table) {
  addBulwarkAndWraithBehaviors(table);
  addReefAndDodongoBehaviors(table);
  addAxelAndArchangelBehaviors(table);
}
