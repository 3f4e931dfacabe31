// The "player" behaviour: a human's input into ship commands, and the
// damage protection only players get (at most 30 % of the maximum armour lost
// per 750 ms window, and one last chance for a symmetrical ship).
#include <algorithm>
#include <cmath>

#include "base/degrees.h"
#include "base/numbers.h"
#include "script/named_timers.h"
#include "ships/ai_functions.h"
#include "ships/behaviors.h"
#include "ships/chassis.h"
#include "ships/ship.h"
#include "sim/emitter.h"
#include "ui/messages.h"

namespace {

constexpr float damageCapShare = 0.3f;

void explosionAt(Ship& ship, const char* effect) {
  Ref<Emitter> emitter = spawnEmitter(effect, 0);
  emitter->x = ship.x;
  emitter->y = ship.y;
  emitter->num *= std::max(1, toIntSaturating(std::ceil(ship.mass / 25.0)));
  emitter->upload(0, 0, 0);
}

bool symmetrical(const Ship& ship) {
  return std::find(ship.shapeBonusList.begin(), ship.shapeBonusList.end(), "symmetrical") !=
         ship.shapeBonusList.end();
}

// Steering, thrust, weapons, abilities and pickups from the held input.
void followInput(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  control.downloadKeyboardInput();
  // 2. The aim heading.
  float heading = static_cast<float>(atan2Deg(control.aimy - static_cast<double>(ship.y),
                                              control.aimx - static_cast<double>(ship.x)));
  // 3. Steering by class.
  const std::string shipClass = ship.base ? ship.base->chassisClass : "";
  if (shipClass == "fighter") {
    ship.turn(heading, 1, 0);
  } else if (shipClass == "frigate") {
    if (control.thrust || control.afterburn) ship.turn(heading, 1, 0);
    ship.add_thrust(0, 1.0f, 0);
  }
  // 4. Afterburner, or plain thrust for a fighter.
  if (control.afterburn) {
    ship.add_thrust(0, 1.0f, 0);
    ship.afterburn = 1;
    namedTimerSetTime(ship.timerList, "barrierTimer", 150);
  } else if (shipClass == "fighter" && control.thrust) {
    ship.add_thrust(0, 1.0f, 0);
  }
  // 5. Primary fire parks the shield; letting go brings it back.
  if (control.fire1) {
    frame.ai.fireWeapons(&ship, 0, control.aimx, control.aimy);
    if (ship.barrier > 0 && ship.barrierhold == 0) {
      ship.barrierhold = ship.barrier;
      ship.barrier = 0;
    }
    namedTimerSetTime(ship.timerList, "barrierTimer", 150);
  } else if (ship.barrierhold > 0 && ship.barrier == 0) {
    ship.barrier = ship.barrierhold;
    ship.barrierhold = 0;
  }
  // 6. Secondary fire and the ability.
  if (control.fire2) frame.ai.fireWeapons(&ship, 1, control.aimx, control.aimy);
  if (control.ability) ship.activateAbility(control.aimx, control.aimy, "", 0);
  // 7. Pickups come to the ship.
  ship.attractItem("point", 0);
  ship.attractItem("heal", 0);
}

// 8. The damage protection.
void protectFromDamage(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  VarArray& vars = frame.vars;
  TimerList& timers = frame.timers;
  const float maximum = ship.stat ? ship.stat->armour : 0;
  vars.init("armour_old", ship.armour);
  addOneShotTimer(timers, "gibshield_active", 2500);
  bool acted = false;
  // 8.2 The cap: at most 30 % of the maximum per window.
  const float cap = damageCapShare * maximum;
  if (vars.get("armour_old") - ship.armour >= cap) {
    ship.armour = vars.get("armour_old") - cap;
    ship.recent_damage = cap;
    acted = true;
  }
  // 8.3 The last chance.
  if (symmetrical(ship) && maximum > 0 && vars.get("armour_old") > 1 && ship.armour <= 1 &&
      timerRanOut(timers, "gibshield_active")) {
    ship.armour = 0.99f;
    ship.recent_damage = vars.get("armour_old") - 1;
    showMessage("-- LAST CHANCE --", 2000);
    explosionAt(ship, "shipexplode");
    explosionAt(ship, "shipexplode_slow");
    explosionAt(ship, "shipexplode_smoke");
    acted = true;
  }
  // 8.4 A damage buffer while the protection runs.
  if (acted) namedTimerReset(timers, "gibshield_active", 2000);
  if (!timerRanOut(timers, "gibshield_active")) ship.addDamageBuffer(30);
  namedTimerTick(timers, "gibshield_active", -1);
  // 8.5 The damage window.
  addOneShotTimer(timers, "gibshield", 750);
  if (timerRanOut(timers, "gibshield")) {
    if (vars.get("armour_old") > ship.armour) namedTimerReset(timers, "gibshield", 750);
    vars.set("armour_old", ship.armour);
  } else {
    namedTimerTick(timers, "gibshield", -1);
  }
}

void player(BehaviorFrame& frame) {
  frame.vars.init("gateworthy", 1);
  followInput(frame);
  if (!frame.ship.base || frame.ship.base->material != 3) protectFromDamage(frame);
}

}  // namespace

void addPlayerBehavior(BehaviorTable& table) {
  table["player"] = &player;
}
