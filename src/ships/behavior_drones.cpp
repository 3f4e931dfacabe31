// Drones: the pulsar drone that hovers off its target and bursts when it
// dies.
#include "base/game_random.h"
#include "base/numbers.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/ship.h"

namespace {

void pulsarDrone(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  AIfunctions& ai = frame.ai;
  // Its death: the burst, and a warning where it was.
  if (ship.armour <= 0 || ship.dead) {
    if (frame.vars.get("burst") == 0) {
      frame.vars.set("burst", 1);
      ship.activateAbility(0, 0, "", 0);
      aiCreateText("EMP!", toIntSaturating(ship.x), toIntSaturating(ship.y), 1800);
    }
    return;
  }
  goalDefaultsToPosition(frame);
  frame.vars.init("offsetx", randomSign() * static_cast<float>(gameRandom().range(100, 250)));
  frame.vars.init("offsety", randomSign() * static_cast<float>(gameRandom().range(100, 250)));
  if (frame.target) {
    control.goalx = toIntSaturating(frame.target->x + frame.vars.get("offsetx"));
    control.goaly = toIntSaturating(frame.target->y + frame.vars.get("offsety"));
  }
  frame.vars.set("holdrad", 20);
  ai.holdingPattern(&ship);
  ai.go(&ship, 1.0f);
  ai.fireAIWeapons(&ship, 0, 0, 0);
  ai.getTarget(&ship, 3000, 1500, -1, 1);
}

}  // namespace

void addDroneBehaviors(BehaviorTable& table) {
  table["pulsardrone"] = &pulsarDrone;
}
