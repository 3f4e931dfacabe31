// Turrets: the plain turret, the strafing turrets, the shielding and blinking
// turrets, spikers, barnacles and anemones.
#include <cmath>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "script/named_timers.h"
#include "shell/frame_clock.h"
#include "ships/ability.h"
#include "ships/ai_functions.h"
#include "ships/behaviors.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"

namespace {

double distanceTo(Ship& ship, double x, double y) {
  return approxDistance(x - static_cast<double>(ship.x), y - static_cast<double>(ship.y));
}

void turret(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  frame.ai.getTarget(&ship, 4000, 1500, -1, 1);
  // The turret slows every frame, with or without a target.
  slowToStop(ship);
  if (!frame.target) return;
  frame.ai.setGoalTo(&ship, "target");
  frame.ai.face(&ship, "goal", 0);
  // It fires only when the goal lies within the primary group's reach.
  if (distanceTo(ship, frame.control.goalx, frame.control.goaly) <= groupMaxRange(&ship, 0))
    frame.ai.fireAIWeapons(&ship, 0, 0, 0);
}

void strafeTurretWith(BehaviorFrame& frame, int firingMs, int strafingMs, float aimSpeed) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  AIfunctions& ai = frame.ai;
  frame.vars.init("turnspeed", 180);
  frame.vars.init("aimspeed", aimSpeed);
  ai.getTarget(&ship, 4000, 1500, -1, 1);
  // A cloaked target is treated like none.
  if (!frame.target || frame.target->cloaked) {
    slowToStop(ship);
    return;
  }
  // Two phases, each starting the other when it runs out; strafing first.
  addOneShotTimer(frame.timers, "strafing", strafingMs);
  addOneShotTimer(frame.timers, "firing", firingMs);
  if (namedTimerTime(frame.timers, "strafing") > 0) {
    if (namedTimerTick(frame.timers, "strafing", strafingMs))
      control.resetTimer("firing", firingMs, 0);
  } else if (namedTimerTick(frame.timers, "firing", firingMs)) {
    control.resetTimer("strafing", strafingMs, 0);
    // A new strafe point near where it stands.
    control.goalx = toIntSaturating(ship.x + randomSign() * gameRandom().range(50, 150));
    // The new point is 50..150 off the ship on each axis, in a random direction per axis.
    control.goaly = toIntSaturating(ship.y + randomSign() * gameRandom().range(50, 150));
  }
  if (namedTimerTime(frame.timers, "strafing") > 0) {
    // The step is a tenth of the remaining offset; 120 units away gives 12. Once both axes are
    // within about 90, it slows instead.
    int stepX = toIntSaturating((control.goalx - static_cast<double>(ship.x)) / 10);
    int stepY = toIntSaturating((control.goaly - static_cast<double>(ship.y)) / 10);
    if (std::abs(stepX) > 8 || std::abs(stepY) > 8) {
      control.gox += stepX;
      control.goy += stepY;
    } else {
      slowToStop(ship);
    }
    // While strafing it turns toward the target at "turnspeed", 180 unless set.
    ai.face(&ship, "target", frame.vars.get("turnspeed"));
    ai.setProximityAvoid(&ship, 256);
    ai.go(&ship, 1.0f);
  } else {
    // In the firing phase it stands still and aims at "aimspeed".
    ai.fireAIWeapons(&ship, 0, 0, 0);
    ai.face(&ship, "target", frame.vars.get("aimspeed"));
    slowToStop(ship);
  }
}

void strafeTurret(BehaviorFrame& frame) {
  // Fires for 2500 ms, strafes for 1500 ms and aims at 24.
  strafeTurretWith(frame, 2500, 1500, 24);
}

void strafeTurret2(BehaviorFrame& frame) {
  // Uses longer phases, 4000 ms firing and 2500 ms strafing, with faster aiming at 35.
  strafeTurretWith(frame, 4000, 2500, 35);
}

void shieldTurret(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  frame.ai.getTarget(&ship, 600, 1500, -1, 1);
  // Speed falls 1 per frame, unscaled.
  ship.speed = ship.speed > 1 ? ship.speed - 1 : 0;
  if (Gertrude* target = frame.target.get()) {
    ship.turn(static_cast<float>(atan2Deg(target->y - static_cast<double>(ship.y),
                                          target->x - static_cast<double>(ship.x))),
              1, 0);
    frame.ai.fireAIWeapons(&ship, 0, toIntSaturating(target->x), toIntSaturating(target->y));
  }
  // Each time recent damage reaches 5, the Shield is re-armed with a 4000 ms duration and no cost
  // before activation.
  if (ship.recent_damage >= 5) {
    ship.abilitySetTimer("Shield", "duration", 4000);
    ship.abilitySetVar("Shield", "cost", 0);
    ship.activateAbility(0, 0, "Shield", 0);
  }
}

void blinkTurret(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  // The Blink settings are written once, guarded by "setblink".
  if (frame.vars.get("setblink") == 0) {
    frame.vars.set("setblink", 1);
    ship.abilitySetVar("Blink", "cost", 0);
    ship.abilitySetTimer("Blink", "blink_interval", 4500);
    ship.abilitySetTimer("Blink", "cooldown", 1000);
    ship.abilitySetVar("Blink", "notify", 0);
    frame.vars.set("mindist", 100);
  }
  frame.ai.getTarget(&ship, 2500, 1500, -1, 1);
  // Speed keeps 1 - frameScale/20 of itself; at a scale of 1 that is 95 % per frame.
  ship.speed = finiteOrZero(ship.speed * (1 - simFrameScale() / 20));
  Gertrude* target = frame.target.get();
  if (!target) return;
  frame.ai.setGoalTo(&ship, "target");
  frame.ai.face(&ship, "goal", 0);
  frame.ai.fireAIWeapons(&ship, 0, 0, 0);
  Ability* blink = ship.findAbility("Blink");
  // It blinks only when it has the ability and that ability's own "blink_interval" timer ticks.
  if (!blink || !namedTimerTick(blink->timerList, "blink_interval", -1)) return;
  // Within "mindist" (100) of the target it stays put.
  if (distanceTo(ship, target->x, target->y) <= frame.vars.get("mindist")) return;
  // The destination is 100..240 off the target on each axis, in a random direction per axis.
  int x = toIntSaturating(target->x + randomSign() * gameRandom().range(100, 240));
  int y = toIntSaturating(target->y + randomSign() * gameRandom().range(100, 240));
  ship.activateAbility(x, y, "Blink", 0);
}

void spiker(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  frame.ai.getTarget(&ship, 600, 3000, -1, 1);
  slowToStop(ship);
  // While the damage timer runs, each gun's delay is refilled to full every frame, so after it
  // ends a whole delay passes before firing.
  if (ship.recent_damage_timer > 0) {
    // Clamped shut: half damage, holding fire.
    ship.damageMod = 0.5f;
    ship.addDamageBuffer(1);
    ship.gunGroup[0].forEach([](Gun& gun) { gun.setFireDelayLeft(gun.fireDelay); });
    return;
  }
  // Once the timer ends, normal damage is restored.
  ship.damageMod = 1;
  if (!frame.target) return;
  frame.ai.setGoalTo(&ship, "target");
  frame.ai.face(&ship, "goal", 0);
  if (distanceTo(ship, frame.control.goalx, frame.control.goaly) <= groupMaxRange(&ship, 0))
    frame.ai.fireAIWeapons(&ship, 0, 0, 0);
}

void barnacle(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  frame.vars.set("inert", 1);
  // It fires only after recent damage, at a point 100 units ahead along its rotation.
  if (ship.recent_damage_timer > 0)
    frame.ai.fireAIWeapons(&ship, 0, toIntSaturating(ship.x + cosDeg(ship.rot) * 100),
                           toIntSaturating(ship.y + sinDeg(ship.rot) * 100));
}

void anemone(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  frame.vars.set("inert", 1);
  frame.vars.init("checkinterval", static_cast<float>(gameRandom().range(0, 1000)));
  // A rolled interval below 10 is raised to 10: 3 becomes 10.
  int interval = std::max(toIntSaturating(frame.vars.get("checkinterval")), 10);
  if (control.hasTimerTicked("multiTargetCheck", interval)) {
    control.targetList.clear();
    RefList<Object> exclude;
    exclude.addLast(Ref<Object>(&ship));
    const int range = toIntSaturating(groupMaxRange(&ship, 0));
    // Each found ship is added to the exclude list, the anemone itself included, so the loop ends
    // when nothing new is in reach. Other anemones are skipped but still excluded, so they are not
    // found again.
    while (Ref<Gertrude> found = findTarget(toIntSaturating(ship.x), toIntSaturating(ship.y),
                                            ship.faction, -1, range, exclude, 1)) {
      exclude.addLast(Ref<Object>(found.get()));
      if (found->behavior == "anemone") continue;
      control.targetList.addLast(found);
    }
  }
  // Every frame each listed target is fired at, and dead ones are dropped from the list.
  control.targetList.forEach([&](Gertrude& target) {
    if (target.dead) {
      control.targetList.remove(&target);
      return;
    }
    fireGroup(&ship, 0, target.x, target.y, "");
  });
}

}  // namespace

void addTurretBehaviors(BehaviorTable& table) {
  table["turret"] = &turret;
  table["strafeturret"] = &strafeTurret;
  table["strafeturret2"] = &strafeTurret2;
  table["shieldturret"] = &shieldTurret;
  table["blinkturret"] = &blinkTurret;
  table["spiker"] = &spiker;
  table["barnacle"] = &barnacle;
  table["anemone"] = &anemone;
}
