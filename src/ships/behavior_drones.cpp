// Drones and structures: the pulsar drone that hovers off its target and
// bursts when it dies, and the station that carries two turrets round the arena.
#include <algorithm>

#include "base/degrees.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "ui/messages.h"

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

// The turrets a station carries at its sides.
bool isStationTurret(const Ship& ship) {
  return equalsIgnoringCase(ship.name, "stationturret1") ||
         equalsIgnoringCase(ship.name, "stationturret2");
}

void station(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  if (ship.armour <= 0 || ship.dead) {
    if (frame.vars.get("lost") == 0 && messageTextList().empty()) showMessage("STATION LOST", 2000);
    frame.vars.set("lost", 1);
    return;
  }
  // Its turrets ride along: "side" (-1 left, 1 right of the heading) and "dist" place each.
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* turret = asShip(entity);
    if (!turret || turret->dead || !isStationTurret(*turret) || !turret->controller ||
        !turret->controller->vars)
      return;
    VarArray& place = *turret->controller->vars;
    place.init("side", equalsIgnoringCase(turret->name, "stationturret1") ? -1.0f : 1.0f);
    place.init("dist", std::max(ship.wid, ship.het) / 2.0f);
    const double heading = ship.rot + place.get("side") * 90;
    turret->x = finiteOrZero(ship.x + cosDeg(heading) * place.get("dist"));
    turret->y = finiteOrZero(ship.y + sinDeg(heading) * place.get("dist"));
    turret->speed = ship.speed;
    turret->movrot = ship.movrot;
  });
  // It circles the arena's middle.
  control.goalx = 0;
  control.goaly = 0;
  frame.vars.set("holdrad", 900);
  frame.ai.holdingPattern(&ship);
  frame.ai.face(&ship, "go", 0);
  frame.ai.go(&ship, 1.0f);
}

}  // namespace

void addDroneBehaviors(BehaviorTable& table) {
  table["pulsardrone"] = &pulsarDrone;
  table["station"] = &station;
}
