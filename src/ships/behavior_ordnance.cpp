// Ordnance: missiles, seekers, torpedoes, goop, mines, bombs. They are ships
// whose warhead is a gun of their own chassis; detonating fires both groups
// and ends the ship. Their launcher sets the controller timer "fuse"; without
// one they detonate on their first frame.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/approx_distance.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "script/named_timers.h"
#include "shell/frame_clock.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/emitter.h"

namespace {

bool fuseTicked(BehaviorFrame& frame) {
  return namedTimerTick(frame.timers, "fuse", -1) != 0;
}

void missile(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  // 1. Toward the target, detonating on it.
  goalDefaultsToPosition(frame);
  if (frame.target) {
    frame.ai.setGoalTo(&ship, "target");
    control.gox = toIntSaturating(control.goalx - std::trunc(ship.x));
    control.goy = toIntSaturating(control.goaly - std::trunc(ship.y));
    frame.ai.face(&ship, "go", 0);
    frame.ai.go(&ship, 1.0f);
    if (approxDistance(control.gox, control.goy) <= 10) {
      detonate(frame);
      return;
    }
  } else if (frame.vars.get("seeker") == 1) {
    // 2. A seeker looks again; a plain missile is spent.
    frame.vars.set("firstgettarget", 1);
    frame.ai.getTarget(&ship, 700, 400, -1, 1);
  } else {
    detonate(frame);
    return;
  }
  // 3. Half armour or the end of the fuse.
  if (armourFraction(ship) <= 0.5f || fuseTicked(frame)) detonate(frame);
}

void seeker(BehaviorFrame& frame) {
  frame.vars.set("seeker", 1);
  missile(frame);
}

void torpedo(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  if (frame.vars.get("init") == 0) {
    frame.vars.set("init", 1);
    Ref<Emitter> trail = spawnEmitter("missiletrail", 0);
    trail->attach(&ship);
    trail->upload(0, 0, 0);
  }
  frame.vars.init("caution", 1);
  ship.add_thrust(0, 1.0f, 0);
  int width = 0, height = 0;
  aiArenaSize(width, height);
  bool outside =
      width > 0 && height > 0 && (std::fabs(ship.x) > width || std::fabs(ship.y) > height);
  bool atGoal = (frame.control.goalx != 0 || frame.control.goaly != 0) &&
                approxDistance(frame.control.goalx - static_cast<double>(ship.x),
                               frame.control.goaly - static_cast<double>(ship.y)) <= 20;
  if (armourFraction(ship) <= 0.5f || atGoal || fuseTicked(frame) || outside) detonate(frame);
}

void goop(BehaviorFrame& frame) {
  frame.vars.set("caution", 0);
  torpedo(frame);
}

// The spin and caution marker of mines and bombs.
void armLikeAMine(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  if (ship.spin == 0)
    ship.spin = static_cast<float>(static_cast<int>(randomSign()) * gameRandom().range(1, 3) / 3);
  frame.vars.init("caution", 1);
}

void mine(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  armLikeAMine(frame);
  control.ignoreProxList.clear();
  frame.ai.getTarget(&ship, 350, 1500, -1, 1);
  float amount = 0.1f;
  if (frame.target) {
    control.ignoreProxList.addLast(Ref<Object>(frame.target.get()));
    frame.ai.setGoalTo(&ship, "target");
    int dx = toIntSaturating(control.goalx - std::trunc(ship.x));
    int dy = toIntSaturating(control.goaly - std::trunc(ship.y));
    control.gox = toIntSaturating(control.gox + std::trunc(0.1 * dx));
    control.goy = toIntSaturating(control.goy + std::trunc(0.1 * dy));
    amount = static_cast<float>(std::min(1 - approxDistance(dx, dy) / 350, 1.0));
  }
  frame.ai.setProximityAvoid(&ship, 70);
  if (control.gox != 0 || control.goy != 0) {
    frame.ai.go(&ship, amount);
  } else if (ship.speed > 1) {
    ship.speed = finiteOrZero(ship.speed - 2.5 * simFrameScale());
  } else {
    ship.speed = 0;
  }
}

void bomb(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  armLikeAMine(frame);
  // Once: each beam warhead gets its own reach, and the drone signature.
  if (frame.vars.get("init") == 0) {
    frame.vars.set("init", 1);
    ship.gunGroup[0].forEach([&](Gun& gun) {
      if (gun.gunClass != "beam") return;
      gun.shotrange = finiteOrZero(gun.shotrange * (1 + gameRandom().uniform(-0.25, 0.25)));
      frame.vars.set("signature", std::fabs(gun.shotdamage));
    });
  }
  ship.speed = ship.speed > 1 ? finiteOrZero(ship.speed - simFrameScale()) : 0;
  // Every second it locks on to the closest enemy and fires while in range.
  if (frame.control.hasTimerTicked("targetCheck", 1000))
    ship.target_closest(toIntSaturating(groupMaxRange(&ship, 0)), -1, 0, 0, 1);
  if (Gertrude* target = frame.target.get();
      target && approxDistance(target->x - static_cast<double>(ship.x),
                               target->y - static_cast<double>(ship.y)) <= groupMaxRange(&ship, 0))
    fireGroup(&ship, 0, target->x, target->y, "");
  // The countdown above it, and the fuse.
  int secondsLeft = namedTimerTime(frame.timers, "fuse") / 1000;
  if (namedTimerTime(frame.timers, "fuse") > 0 && frame.vars.get("countdown") != secondsLeft + 1) {
    frame.vars.set("countdown", static_cast<float>(secondsLeft + 1));
    aiCreateText(std::to_string(secondsLeft + 1) + "...", toIntSaturating(ship.x),
                 toIntSaturating(ship.y - 20), 1000);
  }
  // After 1500 ms it can hit its launcher too.
  frame.vars.init("clearowner", 0);
  if (frame.vars.get("clearowner") == 0 && frame.control.hasTimerTicked("clearowner", 1500)) {
    ship.ignoreList.clear();
    frame.vars.set("clearowner", 1);
  }
  if (armourFraction(ship) <= 0.5f || fuseTicked(frame)) detonate(frame);
}

void ordinance(BehaviorFrame& frame) {
  frame.ship.faction = 0;
  if (armourFraction(frame.ship) <= 0.5f) detonate(frame);
}

}  // namespace

void addOrdnanceBehaviors(BehaviorTable& table) {
  table["missile"] = &missile;
  table["seeker"] = &seeker;
  table["torpedo"] = &torpedo;
  table["goop"] = &goop;
  table["mine"] = &mine;
  table["bomb"] = &bomb;
  table["ordinance"] = &ordinance;
}
