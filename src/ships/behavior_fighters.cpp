// Fighters and gunships: the standard circling fighter and its variants, the
// armoured pillbug, the flyby strafer, the claws, the UFO and the scripted
// "goto" ship.
#include <algorithm>
#include <cmath>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/chassis.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/world_lists.h"

namespace {

// "holdrad" chosen once in low..high, then kept inside the primary guns' reach.
void orbitWithinReach(BehaviorFrame& frame, int low, int high) {
  frame.vars.init("holdrad", static_cast<float>(gameRandom().range(low, high)));
  // The orbit radius is capped at the primary group's longest reach less 25; for example, a reach
  // of 180 caps it at 155, so a rolled 190 becomes 155.
  float reach = groupMaxRange(&frame.ship, 0) - 25;
  // The clamp runs every frame, so a radius written elsewhere is also pulled back under reach.
  // Passing through toIntSaturating leaves it a whole number.
  frame.vars.set("holdrad",
                 static_cast<float>(toIntSaturating(std::min(
                     static_cast<double>(frame.vars.get("holdrad")), static_cast<double>(reach)))));
}

// Steps 1 to 5 of the circling fighter; straightOnly thrusts only ahead.
void circleAndShootSteps(BehaviorFrame& frame, bool straightOnly) {
  Ship& ship = frame.ship;
  AIfunctions& ai = frame.ai;
  // 1. Chasing by default.
  frame.vars.init("chase", 1);
  goalDefaultsToPosition(frame);
  // 2. A wave does not fire in unison.
  if (frame.vars.get("scrambled") == 0) {
    frame.vars.set("scrambled", 1);
    // This runs only while "scrambled" is 0, and the flag is raised first, so the guns are
    // staggered just once. Each gun waits a random 0..fireDelay, and a negative fireDelay gives
    // range(0, 0).
    ship.gunGroup[0].forEach(
        [](Gun& gun) { gun.setFireDelayLeft(gameRandom().range(0, std::max(gun.fireDelay, 0))); });
  }
  // 3. Avoidance and the orbit.
  ai.setProximityAvoid(&ship, 256);
  // The radius is settled before holdingPattern runs.
  orbitWithinReach(frame, 100, 200);
  ai.holdingPattern(&ship);
  // 4. The search.
  ai.getTarget(&ship, 3000, 1500, -1, 1);
  // 5. Cruise, or close in and fire.
  if (!frame.target) {
    // With no target the ship faces "go" and pushes ahead. In straightOnly mode ai.go is skipped,
    // but the forward thrust below still applies in both modes.
    ai.face(&ship, "go", 0);
    if (!straightOnly) ai.go(&ship, 1.0f);
    ship.add_thrust(0, 1.0f, 0);
    return;
  }
  // "chase" starts at 1. Any other value leaves the goal where it was, so the ship faces and flies
  // toward that goal instead of the target.
  if (frame.vars.get("chase") == 1) ai.setGoalTo(&ship, "target");
  ai.face(&ship, "goal", 0);
  if (straightOnly) {
    ship.add_thrust(0, 1.0f, 0);
  } else {
    ai.go(&ship, 1.0f);
  }
  ai.fireAIWeapons(&ship, 0, 0, 0);
}

void circleAndShoot(BehaviorFrame& frame) {
  // The shared steps run first. Only a ship whose chassis has ord set is checked at 10 % armour:
  // with 200 maximum, 20 left gives 0.1 and it detonates.
  circleAndShootSteps(frame, false);
  // 6. Ordnance flying as a fighter detonates when nearly spent.
  if (frame.ship.base && frame.ship.base->ord && armourFraction(frame.ship) <= 0.1f)
    detonate(frame);
}

void capitolShip(BehaviorFrame& frame) {
  // straightOnly turns the ship toward the goal but pushes only along its nose. It has no
  // detonation check.
  circleAndShootSteps(frame, true);
}

void minelayer(BehaviorFrame& frame) {
  // Set every frame, so it cannot drift. None of the shown fighter steps read it.
  frame.vars.set("circledist", 800);
  circleAndShoot(frame);
}

void pillbug(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  AIfunctions& ai = frame.ai;
  frame.vars.init("chase", 1);
  goalDefaultsToPosition(frame);
  ai.setProximityAvoid(&ship, 256);
  // This uses a wider orbit than the fighter, 250..350 before the reach cap.
  orbitWithinReach(frame, 250, 350);
  ai.holdingPattern(&ship);
  ai.getTarget(&ship, 3000, 1500, -1, 1);
  if (!frame.target) {
    ai.face(&ship, "go", 0);
  } else {
    ai.setGoalTo(&ship, "target");
    double d = approxDistance(frame.target->x - static_cast<double>(ship.x),
                              frame.target->y - static_cast<double>(ship.y));
    float holdrad = frame.vars.get("holdrad");
    // The buffer and the firing band leave a gap. With holdrad 300 it is buffered beyond 425 and
    // fires within 400, so between 400 and 425 it neither fires nor is buffered, and it turns with
    // 85.
    if (d > holdrad + 125) ship.addDamageBuffer(12);
    if (d <= holdrad + 100) {
      ai.fireAIWeapons(&ship, 0, 0, 0);
      ai.face(&ship, "goal", 55);
    } else {
      ai.face(&ship, "goal", 85);
    }
  }
  // The ship thrusts whether or not there is a target.
  ai.go(&ship, 1.0f);
}

void flyby(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  AIfunctions& ai = frame.ai;
  goalDefaultsToPosition(frame);
  // Fixed at 340 every frame, so the offset below is always 20.
  frame.vars.set("holdrad", 340);
  frame.vars.init("flytheta", static_cast<float>(gameRandom().range(1, 360)));
  ai.setProximityAvoid(&ship, 384);
  ai.getTarget(&ship, 1900, 1500, -1, 1);
  if (!frame.target) {
    ai.face(&ship, "go", 270);
    ai.go(&ship, 1.0f);
    return;
  }
  int width = 0, height = 0;
  aiArenaSize(width, height);
  // The orbit point: a little off the target along "flytheta".
  double theta = frame.vars.get("flytheta");
  // The offset is 340 - 320 = 20. With theta 90 the orbit point is 20 units from the target along
  // the positive y axis.
  double offset = frame.vars.get("holdrad") - 320;
  double px = frame.target->x + cosDeg(theta) * offset;
  double py = frame.target->y + sinDeg(theta) * offset;
  // A width of 0 skips both edge checks. A point past the arena re-rolls the angle, which takes
  // effect next frame because px and py are already computed.
  if (width > 0 && (std::fabs(px) > width || std::fabs(py) > height))
    frame.vars.set("flytheta", static_cast<float>(gameRandom().range(1, 360)));
  // Within 256 of an edge, the angle becomes the direction from the origin to the ship. Because
  // this runs after the re-roll above, it wins when both apply.
  if (width > 0 && (std::fabs(ship.x) > width - 256 || std::fabs(ship.y) > height - 256))
    frame.vars.set("flytheta", static_cast<float>(atan2Deg(ship.y, ship.x)));
  control.goalx = toIntSaturating(px);
  control.goaly = toIntSaturating(py);
  ai.holdingPattern(&ship);
  ai.setGoalTo(&ship, "target");
  double d = approxDistance(control.goalx - static_cast<double>(ship.x),
                            control.goaly - static_cast<double>(ship.y));
  if (d <= groupMaxRange(&ship, 0)) {
    // The facing rate depends on whether anything fired: 70 if so, otherwise 270.
    int fired = ai.fireAIWeapons(&ship, 0, control.goalx, control.goaly);
    ai.face(&ship, "goal", fired ? 70 : 270);
  } else {
    ai.face(&ship, "go", 270);
  }
  ai.go(&ship, 1.0f);
}

void claws(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  AIfunctions& ai = frame.ai;
  VarArray& vars = frame.vars;
  // 1. Home: where it started, or the player it escorts.
  vars.init("homex", static_cast<float>(toIntSaturating(ship.x)));
  vars.init("homey", static_cast<float>(toIntSaturating(ship.y)));
  // This flag is raised each frame by clawsNice.
  const bool escorting = vars.get("escortplayer") != 0;
  if (escorting) {
    // The list is refilled only while empty and when the 1000 ms timer ticks. Every ship with
    // behaviour "player" and a placeholder is added.
    if (control.targetList.empty() && control.hasTimerTicked("lookforplayer", 1000)) {
      simWorld().shipList.forEach([&](Entity& entity) {
        Ship* other = asShip(entity);
        if (other && other->behavior == "player" && other->placeholder)
          control.targetList.addLast(other->placeholder);
      });
    }
    // The last entry is the escorted ship, and home follows it each frame.
    if (Ref<Gertrude> escorted = control.targetList.last()) {
      vars.set("homex", escorted->x);
      vars.set("homey", escorted->y);
    }
  }
  // 2. The orbit and the search.
  vars.init("strafeangle", static_cast<float>(gameRandom().range(-100, 100)));
  goalDefaultsToPosition(frame);
  ai.holdingPattern(&ship);
  if (escorting) {
    // While escorting it searches a smaller area, so it stays near the player.
    ai.getTarget(&ship, 500, 500, -1, 1);
  } else {
    ai.getTarget(&ship, 1000, 1500, -1, 1);
  }
  // 3. Nothing to fight: back home.
  if (!frame.target) {
    control.goalx = toIntSaturating(vars.get("homex"));
    control.goaly = toIntSaturating(vars.get("homey"));
    float holdrad = vars.get("holdrad");
    // A radius outside 100..300, such as the 1 set while attacking, is re-rolled before heading
    // home.
    if (holdrad < 100 || holdrad > 300)
      vars.set("holdrad", static_cast<float>(gameRandom().range(100, 300)));
    ai.face(&ship, "go", 0);
    ai.go(&ship, 1.0f);
    return;
  }
  // 4. In close while the guns are ready, backing off while they reload.
  ai.setGoalTo(&ship, "target");
  int d = toIntSaturating(approxDistance(control.goalx - static_cast<double>(ship.x),
                                         control.goaly - static_cast<double>(ship.y)));
  float amount = 1.0f;
  // Each gun in turn overwrites holdrad, so the last gun decides the orbit. Each ready gun adds
  // its own strafe thrust.
  ship.gunGroup[0].forEach([&](Gun& gun) {
    if (gun.fireDelayLeft() <= 0 || gun.burst > 0) {
      vars.set("holdrad", 1);
      if (d > 100) ship.add_thrust(vars.get("strafeangle"), 1.0f, 0);
    } else {
      vars.set("holdrad", 300);
    }
    // The 2.5 boost survives only when d <= 140; otherwise it is reset to 1 below.
    if (gun.burst > 10) amount = 2.5f;
  });
  ai.face(&ship, "goal", 0);
  if (d <= 140) {
    ai.fireAIWeapons(&ship, 0, control.goalx, control.goaly);
  } else {
    amount = 1.0f;
  }
  ai.go(&ship, amount);
}

void clawsNice(BehaviorFrame& frame) {
  // Raised every frame, so claws always sees an escort.
  frame.vars.set("escortplayer", 1);
  claws(frame);
}

void ufo(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  AIfunctions& ai = frame.ai;
  goalDefaultsToPosition(frame);
  ai.setProximityAvoid(&ship, 256);
  frame.vars.set("holdrad", 120);
  // Forced to 90 each frame, so the hull never turns. Movement comes only from the thrust below.
  ship.rot = 90;
  ai.holdingPattern(&ship);
  ai.getTarget(&ship, 1500, 1500, -1, 1);
  if (frame.target) {
    ai.setGoalTo(&ship, "target");
    ai.fireAIWeapons(&ship, 0, 0, 0);
  }
  // Thrust goes along the gox, goy vector and does not depend on the ship's heading.
  ship.add_thrust(static_cast<float>(atan2Deg(control.goy, control.gox)), 1.0f, 1);
}

void gotoBehavior(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  goalDefaultsToPosition(frame);
  frame.ai.holdingPattern(&ship);
  frame.ai.face(&ship, "go", 0);
  frame.ai.go(&ship, 1.0f);
  // Everything fires only while "firing" is nonzero.
  if (frame.vars.get("firing") != 0) frame.ai.fireEverything(&ship);
}

}  // namespace

// The keys are lower case because runBehavior looks up lower-cased names.
void addFighterBehaviors(BehaviorTable& table) {
  table["circleandshoot"] = &circleAndShoot;
  table["capitolship"] = &capitolShip;
  table["minelayer"] = &minelayer;
  table["pillbug"] = &pillbug;
  table["flyby"] = &flyby;
  table["claws"] = &claws;
  table["claws_nice"] = &clawsNice;
  table["ufo"] = &ufo;
  table["goto"] = &gotoBehavior;
}
