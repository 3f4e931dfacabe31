// Drones and structures: the bubble drone that shields its allies with
// beams (or rams an enemy), the node networks that ring their target and
// link each other with beams, the pulsar drone that hovers off its target and
// bursts when it dies, and the station that carries two turrets round the arena.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "shell/frame_clock.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "ships/ship_hooks.h"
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

// The first seven characters of a buffer value as text: how a drone knows its own shield.
std::string bufferSignature(float value) {
  return formatDecimal(std::fabs(value)).substr(0, 7);
}

// The group an allied target flies with: the drone, the target and every ally
// within 600 px of it, closest first.
// The members are the ones repeated allied searches (`findTarget`, 600 px,
// cloaked included, each find excluded from the next) would give, in that
// order, worked out from one walk of the ship list.
void gatherGroup(Ship& ship, Control& control, Gertrude& target) {
  control.targetList.clear();
  if (ship.placeholder) control.targetList.addLast(ship.placeholder);
  control.targetList.addLast(Ref<Gertrude>(&target));
  struct Candidate {
    Ship* ship;
    double distance;
    bool cloaked;
    bool taken;
  };
  static std::vector<Candidate> candidates;
  candidates.clear();
  const int atX = toIntSaturating(target.x), atY = toIntSaturating(target.y);
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (!other || other == &ship || other->dead || !other->placeholder ||
        other->placeholder.get() == &target)
      return;
    double d = std::trunc(
        approxDistance(other->x - static_cast<double>(atX), other->y - static_cast<double>(atY)));
    if (!(d <= 600) || shipFactionRelation(ship.faction, other->faction) != 1) return;
    if (other->controller && other->controller->vars && other->controller->vars->get("inert") != 0)
      return;
    candidates.push_back({other, d, other->placeholder->cloaked != 0, false});
  });
  // The search's rule: the closest, the earlier one on a tie, and a cloaked
  // pick gives way to any later one.
  for (;;) {
    Candidate* best = nullptr;
    for (Candidate& c : candidates)
      if (!c.taken && (!best || c.distance < best->distance || best->cloaked)) best = &c;
    if (!best) break;
    best->taken = true;
    control.targetList.addLast(best->ship->placeholder);
  }
}

void bubbleDrone(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  // 1. Spin, and a beam strength of its own.
  if (ship.spin == 0) ship.spin = 3 * randomSign();
  if (vars.get("init") == 0) {
    vars.set("init", 1);
    ship.gunGroup[0].forEach([&](Gun& gun) {
      if (gun.gunClass != "beam") return;
      gun.shotdamage = finiteOrZero(gun.shotdamage * (1 - gameRandom().uniform(0, 1)));
      vars.set("signature", std::fabs(gun.shotdamage));
    });
  }
  // 2. An ally to shield, else an enemy to ram.
  control.ignoreProxList.clear();
  control.goalx = control.goaly = 0;
  int orbit = 50;
  const float reach = groupMaxRange(&ship, 0);
  ai.getTarget(&ship, 900, 1000, 1, 1);
  if (!control.target) ai.getTarget(&ship, 2000, 4000, -1, 1);
  Gertrude* target = frame.target.get();
  if (target && shipFactionRelation(ship.faction, target->faction) == 1) {
    // 3. Shielding the group.
    if (control.targetList.empty()) control.targetList.addLast(frame.target);
    vars.init("checkinterval", static_cast<float>(2000 + gameRandom().range(-200, 200)));
    if (control.hasTimerTicked("groupCheck", toIntSaturating(vars.get("checkinterval"))))
      gatherGroup(ship, control, *target);
    const std::string own = bufferSignature(vars.get("signature"));
    control.targetList.forEach([&](Gertrude& member) {
      bool shieldedByOther = member.damageBuffer > 0 && bufferSignature(member.damageBuffer) != own;
      if (member.dead || &member == ship.placeholder.get() || member.cloaked || shieldedByOther ||
          member.behavior == "bubbledrone") {
        control.targetList.remove(&member);
        return;
      }
      if (control.targetList.size() == 1) {
        control.goalx = toIntSaturating(member.x);
        control.goaly = toIntSaturating(member.y);
        orbit = 300;
      } else {
        control.goalx = toIntSaturating((control.goalx + member.x) / 2);
        control.goaly = toIntSaturating((control.goaly + member.y) / 2);
      }
      if (approxDistance(member.x - static_cast<double>(ship.x),
                         member.y - static_cast<double>(ship.y)) <= reach) {
        control.target = Ref<Gertrude>(&member);
        fireGroup(&ship, 0, member.x, member.y, "");
      }
    });
  } else if (target) {
    // 4. Ramming an enemy.
    control.targetList.clear();
    orbit = 1;
    ai.setGoalTo(&ship, "target");
    double d = approxDistance(control.goalx - static_cast<double>(ship.x),
                              control.goaly - static_cast<double>(ship.y));
    if (d > 400) {
      ship.addDamageBuffer(12);
    } else {
      ai.face(&ship, "goal", 0);
    }
    if (d <= 150) {
      ship.afterburn = 1;
      control.ignoreProxList.addLast(Ref<Object>(target));
    }
    if (d <= 50) ship.addDamageBuffer(6);
  }
  // 5. Round the goal.
  ai.setProximityAvoid(&ship, 256);
  vars.set("holdrad", static_cast<float>(orbit));
  ai.holdingPattern(&ship);
  ai.go(&ship, 1.0f);
}

bool isNode(const Ship& ship) {
  return equalsIgnoringCase(ship.behavior, "node") || equalsIgnoringCase(ship.behavior, "node2");
}

int networkId(const Ship& ship) {
  return ship.placeholder ? ship.placeholder->idnum : 0;
}

// The census of a node network: who links to whom, this node's rank, and
// the blink the network makes together.
void nodeCensus(BehaviorFrame& frame, bool blinking) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  control.targetList.clear();
  std::vector<Ship*> nodes;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (other && !other->dead && other->faction == ship.faction && isNode(*other))
      nodes.push_back(other);
  });
  auto rankOf = [&](const Ship& node) {
    int lower = 0;
    for (const Ship* other : nodes)
      if (networkId(*other) < networkId(node)) ++lower;
    return 1 + lower;
  };
  const int n = static_cast<int>(nodes.size());
  const int k = rankOf(ship);
  const int lastCount = toIntSaturating(vars.get("nodenum_old"));
  std::vector<const Gertrude*> blinkingNodes;
  if (blinking && ship.placeholder) blinkingNodes.push_back(ship.placeholder.get());
  for (Ship* other : nodes) {
    if (other == &ship || !other->placeholder) continue;
    const int sum = k + rankOf(*other);
    bool linked = lastCount <= 3 || ((n == 4 || n == 5) && sum % 2 == 1) || (n > 5 && sum % 4 == 1);
    if (linked) control.targetList.addLast(other->placeholder);
    // The network blinks together.
    if (blinking && other->controller &&
        namedTimerFraction(other->controller->timerList, "blink_interval") < 0.8f) {
      namedTimerSetTime(other->controller->timerList, "blink_interval", 100);
      blinkingNodes.push_back(other->placeholder.get());
    }
  }
  // The beams that link to a node about to jump start cold at its new place.
  if (!blinkingNodes.empty())
    for (Ship* node : nodes) {
      if (!node->controller) continue;
      bool aimsAtBlinker = false;
      node->controller->targetList.forEach([&](Gertrude& linked) {
        for (const Gertrude* blinker : blinkingNodes) aimsAtBlinker |= blinker == &linked;
      });
      if (!aimsAtBlinker) continue;
      node->gunGroup[0].forEach([](Gun& gun) {
        if (auto* beam = dynamic_cast<GunBeam*>(&gun)) beam->heat = 0;
      });
    }
  if (k > 5) {
    ship.noItemDrop();
    ship.armour = 0;
  }
  vars.set("nodenum_old", static_cast<float>(n));
  vars.set("nodeid", static_cast<float>(k));
  if (n <= 1) vars.set("move", 1);
}

void nodeWith(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  // 1. Spin, the search, and the secondary guns at the target.
  if (ship.spin == 0) ship.spin = 1.5f * randomSign();
  goalDefaultsToPosition(frame);
  const float reach = groupMaxRange(&ship, 0);
  ai.getTarget(&ship, 4000, 1500, -1, 1);
  if (frame.target) {
    vars.set("dumbfire", 1);
    fireGroup(&ship, 1, 0, 0, "");
    control.goalx = toIntSaturating(frame.target->x);
    control.goaly = toIntSaturating(frame.target->y);
  }
  // 2. The network's clocks.
  const bool moving = vars.get("move") == 1;
  bool blink = false;
  bool moved = false;
  if (moving) {
    moved = control.hasTimerTicked("move_interval", 2500) != 0;
  } else {
    namedTimerAdd(frame.timers, "blink_interval", 6000 + gameRandom().range(-500, 500), 0);
    blink = namedTimerTick(frame.timers, "blink_interval", -1) != 0;
  }
  const bool census =
      control.hasTimerTicked("census_interval", gameRandom().range(2000, 3000)) != 0;
  // 3-4. A census, and a new place on the ring round the goal.
  if (blink || census || moved) {
    nodeCensus(frame, blink);
    const int n = std::max(toIntSaturating(vars.get("nodenum_old")), 1);
    const double angle = vars.get("nodeid") / n * 360;
    const double distance = 600 + gameRandom().range(-100, 200);
    int width = 0, height = 0;
    aiArenaSize(width, height);
    double px = control.goalx + cosDeg(angle) * distance;
    double py = control.goaly + sinDeg(angle) * distance;
    if (width > 100) px = std::clamp(px, -(width - 100.0), width - 100.0);
    if (height > 100) py = std::clamp(py, -(height - 100.0), height - 100.0);
    vars.set("placex", static_cast<float>(px));
    vars.set("placey", static_cast<float>(py));
    if (blink) ship.activateAbility(toIntSaturating(px), toIntSaturating(py), "", 0);
  }
  if (vars.get("move") == 1) {
    control.goalx = toIntSaturating(vars.get("placex"));
    control.goaly = toIntSaturating(vars.get("placey"));
    control.gox = toIntSaturating(control.goalx - std::trunc(ship.x));
    control.goy = toIntSaturating(control.goaly - std::trunc(ship.y));
    ai.setProximityAvoid(&ship, 256);
    ai.go(&ship, 1.0f);
  }
  // 5. The links: beams to every linked node in reach.
  control.targetList.forEach([&](Gertrude& linked) {
    if (linked.dead) {
      control.targetList.remove(&linked);
      return;
    }
    if (approxDistance(linked.x - static_cast<double>(ship.x),
                       linked.y - static_cast<double>(ship.y)) <= reach)
      fireGroup(&ship, 0, linked.x, linked.y, "");
  });
  if (ship.speed > 5) ship.speed = finiteOrZero(ship.speed - 2 * simFrameScale());
}

void node(BehaviorFrame& frame) {
  nodeWith(frame);
}

void node2(BehaviorFrame& frame) {
  frame.vars.set("move", 1);
  nodeWith(frame);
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
  table["bubbledrone"] = &bubbleDrone;
  table["pulsardrone"] = &pulsarDrone;
  table["station"] = &station;
  table["node"] = &node;
  table["node2"] = &node2;
}
