// The cuttlefish: gentle creatures that drift in broods, the small ones
// circling their big one. A pilot who stays near without firing on them is
// cooed at; after three chirps a cuttlefish turns rainbow, joins the pilot's
// side and follows along. One that is hurt coos sadly, goes back to its own
// side and flees for a while before it calms down.
#include <cmath>
#include <string>

#include "base/approx_distance.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/effect_sounds.h"
#include "sim/world_lists.h"

namespace {

constexpr double friendRange = 300;
constexpr int chirpsToBefriend = 3;

// The closest living player's ship within range, or null.
Ship* nearbyPilot(const Ship& creature, double range) {
  Ship* best = nullptr;
  double bestDistance = range;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (!other || other->dead || other->behavior != "player") return;
    double d = approxDistance(other->x - static_cast<double>(creature.x),
                              other->y - static_cast<double>(creature.y));
    if (d <= bestDistance) {
      bestDistance = d;
      best = other;
    }
  });
  return best;
}

void cuttlefishWith(BehaviorFrame& frame, bool small) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  if (ship.armour <= 0 || ship.dead) return;
  goalDefaultsToPosition(frame);
  vars.init("homefaction", static_cast<float>(ship.faction));
  // Hurt: a sad coo, back to no side, and away for five seconds.
  if (ship.recent_damage >= 1 && vars.get("rainbow") != -1) {
    vars.set("rainbow", -1);
    vars.set("chirp", 0);
    playEffectSoundAt("misc_coo_bad1.wav", ship.x, ship.y, 0.8);
    control.resetTimer("sadcoo", 5000, 0);
    ship.faction = toIntSaturating(vars.get("homefaction"));
    ship.iconable = 0;
    control.target = nullptr;
  }
  if (vars.get("rainbow") == -1) {
    namedTimerTick(frame.timers, "sadcoo", -1);
    if (timerRanOut(frame.timers, "sadcoo")) vars.set("rainbow", 0);
  }
  // The small ones keep to their big one.
  if (small && control.hasTimerTicked("bosssearch", 2500)) {
    control.targetList.clear();
    simWorld().shipList.forEach([&](Entity& entity) {
      Ship* other = asShip(entity);
      if (control.targetList.empty() && other && !other->dead && other->placeholder &&
          equalsIgnoringCase(other->behavior, "cuttlefish"))
        control.targetList.addLast(other->placeholder);
    });
  }
  Ship* pilot = nearbyPilot(ship, friendRange);
  const int mood = toIntSaturating(vars.get("rainbow"));
  if (mood == -1 && pilot) {
    // Fleeing: the goal is straight away from the pilot.
    control.goalx = toIntSaturating(ship.x + (ship.x - pilot->x));
    control.goaly = toIntSaturating(ship.y + (ship.y - pilot->y));
    vars.set("holdrad", 1);
  } else if (mood == 1 && control.target && !control.target->dead) {
    // A friend: it follows its pilot.
    ai.setGoalTo(&ship, "target");
    vars.set("holdrad", 140);
  } else if (small && !control.targetList.empty() && !control.targetList.firstLink()->value->dead) {
    const Gertrude* mother = control.targetList.firstLink()->value.get();
    control.goalx = toIntSaturating(mother->x);
    control.goaly = toIntSaturating(mother->y);
    vars.set("holdrad", 120);
  } else {
    vars.set("holdrad", small ? 160 : 320);
  }
  // Cooing at a pilot who stays near; the third chirp wins it over.
  if (mood == 0 && pilot && control.hasTimerTicked("coo", 2500)) {
    playEffectSoundAt(gameRandom().range(0, 1) ? "misc_coo_good1.wav" : "misc_coo_good2.wav",
                      ship.x, ship.y, 0.7);
    vars.set("chirp", vars.get("chirp") + 1);
    aiCreateText("coo", toIntSaturating(ship.x), toIntSaturating(ship.y - 30), 800);
    if (vars.get("chirp") >= chirpsToBefriend) {
      vars.set("rainbow", 1);
      playEffectSoundAt("game_pointpickup.wav", ship.x, ship.y, 0.8);
      ship.faction = pilot->faction;
      ship.iconable = 1;
      control.target = pilot->placeholder;
    }
  }
  ai.setProximityAvoid(&ship, 128);
  ai.holdingPattern(&ship);
  ai.face(&ship, "go", 0);
  ai.go(&ship, mood == -1 ? 1.0f : 0.6f);
}

void cuttlefish(BehaviorFrame& frame) {
  cuttlefishWith(frame, false);
}

void cuttlefishSmall(BehaviorFrame& frame) {
  cuttlefishWith(frame, true);
}

}  // namespace

void addCreatureBehaviors(BehaviorTable& table) {
  table["cuttlefish"] = &cuttlefish;
  table["cuttlefish_small"] = &cuttlefishSmall;
}
