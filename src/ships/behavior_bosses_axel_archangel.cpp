// Axel and the Archangel, the two bosses built of rings. Axel is a hub
// circled by its spokes, each burning beams at whatever comes near; as the
// spokes fall it wakes its slow sweeping beam and at last calls new spokes
// and its pulsar. The Archangel carries its turrets and shields on its own
// hull, a wheel of spokes turning round it: it fires its main guns only once
// most of its parts are gone, and every stage it loses a part it answers
// with a volley. Its rescue pods are spared when it falls.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "shell/frame_clock.h"
#include "ships/ai_functions.h"
#include "ships/boss_behaviors.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/world_lists.h"

namespace {

// The rank of a ship among the living ships of its faction with the
// behaviour (1 + the number with a lower network id), and their count.
void rankAmong(const Ship& ship, const std::string& behavior, int& rank, int& count) {
  const int own = ship.placeholder ? ship.placeholder->idnum : 0;
  rank = 1;
  count = 1;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (!other || other == &ship || other->dead || other->faction != ship.faction ||
        !equalsIgnoringCase(other->behavior, behavior))
      return;
    ++count;
    if (other->placeholder && other->placeholder->idnum < own) ++rank;
  });
}

// The living boss of the ship's faction with that behaviour, into an empty targetList.
Gertrude* findBoss(BehaviorFrame& frame, const std::string& behavior) {
  Control& control = frame.control;
  control.targetList.forEach([&](Gertrude& boss) {
    if (boss.dead) control.targetList.remove(&boss);
  });
  if (control.targetList.empty()) {
    simWorld().shipList.forEach([&](Entity& entity) {
      Ship* other = asShip(entity);
      if (control.targetList.empty() && other && !other->dead && other->placeholder &&
          other->faction == frame.ship.faction && equalsIgnoringCase(other->behavior, behavior))
        control.targetList.addLast(other->placeholder);
    });
  }
  return control.targetList.empty() ? nullptr : control.targetList.firstLink()->value.get();
}

// ---------------------------------------------------------------- axel

constexpr int axelStage2Spokes = 5;
constexpr int axelNewSpokes = 6;  // spokes it calls back in its last stage

void bossAxel(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  // Its death: the show, and its faction fights on.
  if (bossDown(ship)) {
    playBossDeath(frame, {"EARTH AVENGED", 600, "shipexplode", "shipexplode_slow"});
    return;
  }
  if (vars.get("init") == 0) {
    vars.set("init", 1);
    ship.abilitySetVar("Pulsar", "range", 800);
    ship.abilitySetVar("Pulsar", "cost", 0);
    vars.set("aimx", ship.x);
    vars.set("aimy", ship.y);
  }
  // The spokes: a census every 5000 ms, the fallen leaving at once.
  if (control.hasTimerTicked("nodecheck", 5000) || vars.get("stage") == 0) {
    control.targetList.clear();
    simWorld().shipList.forEach([&](Entity& entity) {
      Ship* other = asShip(entity);
      if (other && !other->dead && other->placeholder && other->faction == ship.faction &&
          equalsIgnoringCase(other->behavior, "boss_aspoke"))
        control.targetList.addLast(other->placeholder);
    });
  }
  control.targetList.forEach([&](Gertrude& spoke) {
    if (spoke.dead) control.targetList.remove(&spoke);
  });
  const int spokes = static_cast<int>(control.targetList.size());
  vars.set("peonnum", static_cast<float>(spokes));
  // The stages, as the spokes fall.
  vars.init("stage", 1);
  int stage = toIntSaturating(vars.get("stage"));
  if (stage == 1 && spokes <= axelStage2Spokes) stage = 2;
  if (stage == 2 && spokes == 0) stage = 3;
  if (stage != toIntSaturating(vars.get("stage"))) {
    vars.set("stage", static_cast<float>(stage));
    printLog("stage " + std::to_string(stage));
  }
  // It circles like a fighter.
  goalDefaultsToPosition(frame);
  ai.setProximityAvoid(&ship, 256);
  vars.init("holdrad", static_cast<float>(gameRandom().range(100, 200)));
  vars.set("holdrad", std::min(vars.get("holdrad"), groupMaxRange(&ship, 0) - 25));
  ai.holdingPattern(&ship);
  ai.getTarget(&ship, 3000, 1500, -1, 1);
  if (!frame.target) {
    ai.face(&ship, "go", 0);
    ai.go(&ship, 1.0f);
    return;
  }
  ai.setGoalTo(&ship, "target");
  ai.face(&ship, "goal", 0);
  ai.go(&ship, 1.0f);
  ai.fireAIWeapons(&ship, 0, 0, 0);
  // The sweeping beam: its aim creeps after the target, 2.5 px a frame on each axis.
  const float aimX = vars.get("aimx"), aimY = vars.get("aimy");
  vars.set("aimx", aimX + std::clamp(frame.target->x - aimX, -2.5f, 2.5f));
  vars.set("aimy", aimY + std::clamp(frame.target->y - aimY, -2.5f, 2.5f));
  if (stage >= 2) fireGroup(&ship, 1, vars.get("aimx"), vars.get("aimy"), "beam_axel");
  // The last stand: new spokes, and the pulsar at close quarters.
  if (stage == 3) {
    const int live = countFactionShips(ship, "boss_aspoke");
    if (live < axelNewSpokes && minionCapAllows(frame, live))
      fireGroup(&ship, 1, ship.x, ship.y, "spawner axel");
    if (std::hypot(frame.target->x - ship.x, frame.target->y - ship.y) < 300)
      ship.activateAbility(0, 0, "Pulsar", 0);
  }
}

// A spoke holds its place on the hub's ring and burns what comes near.
void bossAspoke(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  if (bossDown(ship)) return;
  if (ship.spin == 0) ship.spin = 2 * randomSign();
  vars.init("checkinterval", static_cast<float>(900 + gameRandom().range(0, 200)));
  if (control.hasTimerTicked("spokecheck", toIntSaturating(vars.get("checkinterval"))) ||
      vars.get("spoke") == 0) {
    int rank = 1, count = 1;
    rankAmong(ship, "boss_aspoke", rank, count);
    vars.set("spoke", static_cast<float>(rank));
    vars.set("spokenum", static_cast<float>(count));
  }
  Gertrude* hub = findBoss(frame, "boss_axel");
  ai.getTarget(&ship, 3000, 1500, -1, 1);
  if (hub) {
    const double angle = hub->rot + vars.get("spoke") / std::max(vars.get("spokenum"), 1.0f) * 360;
    control.goalx = toIntSaturating(hub->x + cosDeg(angle) * 220);
    control.goaly = toIntSaturating(hub->y + sinDeg(angle) * 220);
    control.gox = toIntSaturating(control.goalx - std::trunc(ship.x));
    control.goy = toIntSaturating(control.goaly - std::trunc(ship.y));
  } else if (frame.target) {
    ai.setGoalTo(&ship, "target");
    vars.set("holdrad", 300);
    ai.holdingPattern(&ship);
  }
  ai.setProximityAvoid(&ship, 64);
  if (control.gox != 0 || control.goy != 0) ai.go(&ship, 1.0f);
  if (frame.target &&
      std::hypot(frame.target->x - ship.x, frame.target->y - ship.y) <= groupMaxRange(&ship, 0))
    fireGroup(&ship, 0, frame.target->x, frame.target->y, "");
}

// ---------------------------------------------------------------- archangel

bool hasBehavior(const Ship& ship, const char* behavior) {
  return equalsIgnoringCase(ship.behavior, behavior);
}

// 1. Turrets take the odd places round the hull, shields the even ones.
void gatherAngelParts(BehaviorFrame& frame) {
  int turrets = 0, shields = 0;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* part = asShip(entity);
    if (!part || part->dead || !part->placeholder || !part->controller || !part->controller->vars)
      return;
    if (hasBehavior(*part, "boss_angelturret")) {
      part->controller->vars->set("angle", static_cast<float>(1 + 2 * turrets++));
    } else if (hasBehavior(*part, "boss_angelshield")) {
      part->controller->vars->set("angle", static_cast<float>(2 * shields++));
    } else {
      return;
    }
    frame.control.targetList.addLast(part->placeholder);
  });
}

// 2. The census of its parts; shields keep it out of collisions.
void angelCensus(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  VarArray& vars = frame.vars;
  ship.ignoreCollisions = 0;
  int spokes = 0, turrets = 0, shields = 0;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* part = asShip(entity);
    if (!part || part->dead || part->armour <= 0 || part->faction != ship.faction) return;
    if (hasBehavior(*part, "boss_angelspoke")) ++spokes;
    if (hasBehavior(*part, "boss_angelturret")) ++turrets;
    if (hasBehavior(*part, "boss_angelshield")) {
      ++shields;
      ship.ignoreCollisions = 1;
      ship.addDamageBuffer(30);
    }
  });
  vars.set("spokenum", static_cast<float>(spokes));
  vars.set("turretnum", static_cast<float>(turrets));
  vars.set("shieldnum", static_cast<float>(shields));
}

// 3. The parts ride on the hull and turn with it.
void placeAngelParts(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  control.targetList.forEach([&](Gertrude& member) {
    if (member.dead) {
      control.targetList.remove(&member);
      return;
    }
    Ship* part = shipBehind(member);
    if (!part) return;
    const double heading = ship.rot + shipVar(*part, "angle") * 45;
    const double distance = hasBehavior(*part, "boss_angelturret")   ? 140
                            : hasBehavior(*part, "boss_angelshield") ? 100
                                                                     : 80;
    part->x = finiteOrZero(ship.x + cosDeg(heading) * distance);
    part->y = finiteOrZero(ship.y + sinDeg(heading) * distance);
    part->rot = finiteOrZero(heading);
    part->speed = 0;
  });
}

void bossArchangel(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  // 6. Its death takes its host with it, the pods aside.
  if (bossDown(ship)) {
    if (playBossDeath(frame, {"GENOCIDE COMPLETE", 750, "shipexplode", "shipexplode_slow"}))
      destroyFactionOf(ship, "angelpod");
    return;
  }
  if (control.targetList.empty() && vars.get("gathered") == 0) {
    vars.set("gathered", 1);
    gatherAngelParts(frame);
  }
  if (control.hasTimerTicked("census", 3000) || vars.get("stage") == 0) angelCensus(frame);
  placeAngelParts(frame);
  // 4. Its stages as the parts fall.
  const int n =
      toIntSaturating(vars.get("spokenum") + vars.get("turretnum") + vars.get("shieldnum"));
  ai.getTarget(&ship, 4000, 1500, -1, 1);
  vars.init("stage", 1);
  if (frame.target) {
    if (n <= 8) ai.fireAIWeapons(&ship, 0, 0, 0);
    const int stage = toIntSaturating(vars.get("stage"));
    const int thresholds[] = {0, 12, 9, 5, 3};  // stage s leaves at n <= thresholds[s]
    if (n > 0 && stage >= 1 && stage <= 4 && n <= thresholds[stage]) {
      vars.set("stage", static_cast<float>(stage + 1));
      fireGroup(&ship, 1, frame.target->x, frame.target->y, "");
      printLog("stage " + std::to_string(stage + 1));
    }
  }
  // 5. It sweeps the arena, faster as it is stripped.
  control.goalx = 0;
  control.goaly = 0;
  vars.set("holdrad", 900);
  ai.holdingPattern(&ship);
  ai.face(&ship, "go", 0);
  const float pace = n <= 6 ? 1.0f : n <= 10 ? 0.6f : 0.2f;
  ai.go(&ship, std::max(pace, 0.25f));
}

// A spoke of the wheel: it keeps its angle on the turning wheel and its
// beams point outward, so the wheel sweeps the space round the Archangel.
void bossAngelspoke(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  if (bossDown(ship)) return;
  if (control.hasTimerTicked("spokecheck", 2000) || vars.get("spokenum") == 0) {
    int rank = 1, count = 1;
    rankAmong(ship, "boss_angelspoke", rank, count);
    vars.set("spoke", static_cast<float>(rank));
    vars.set("spokenum", static_cast<float>(count));
  }
  Gertrude* angel = findBoss(frame, "boss_archangel");
  frame.ai.getTarget(&ship, 1500, 1500, -1, 1);
  if (!angel) {
    slowToStop(ship);
    if (frame.target) {
      frame.ai.face(&ship, "target", 0);
      frame.ai.fireAIWeapons(&ship, 0, 0, 0);
    }
    return;
  }
  const float wheel =
      std::fmod(vars.get("wheel") + static_cast<float>(simFrameMs()) * 0.02f, 360.0f);
  vars.set("wheel", wheel);
  const double heading = wheel + vars.get("spoke") / std::max(vars.get("spokenum"), 1.0f) * 360;
  ship.x = finiteOrZero(angel->x + cosDeg(heading) * 230);
  ship.y = finiteOrZero(angel->y + sinDeg(heading) * 230);
  ship.rot = finiteOrZero(heading);
  ship.speed = 0;
  if (frame.target)
    fireGroup(&ship, 0, finiteOrZero(ship.x + cosDeg(heading) * 400),
              finiteOrZero(ship.y + sinDeg(heading) * 400), "");
}

// Bursts of fire along its place on the hull: 3 s of every 8 s, with the
// caution marker up in the second before each.
void bossAngelturret(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  if (bossDown(ship)) return;
  control.hasTimerTicked("burn", 8000);
  const int left = namedTimerTime(frame.timers, "burn");
  showCaution(frame.vars, left > 5000 || left < 1000);
  if (left > 5000) {
    const double heading = ship.rot;
    fireGroup(&ship, 0, finiteOrZero(ship.x + cosDeg(heading) * 400),
              finiteOrZero(ship.y + sinDeg(heading) * 400), "");
  }
}

// A shield part keeps its turrets warded with its beams.
void bossAngelshield(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  if (bossDown(ship)) return;
  if (control.hasTimerTicked("wardcheck", 2000) || control.targetList.empty()) {
    control.targetList.clear();
    simWorld().shipList.forEach([&](Entity& entity) {
      Ship* turret = asShip(entity);
      if (turret && !turret->dead && turret->placeholder && turret->faction == ship.faction &&
          hasBehavior(*turret, "boss_angelturret"))
        control.targetList.addLast(turret->placeholder);
    });
  }
  const float reach = groupMaxRange(&ship, 0);
  control.targetList.forEach([&](Gertrude& turret) {
    if (turret.dead) {
      control.targetList.remove(&turret);
      return;
    }
    if (std::hypot(turret.x - ship.x, turret.y - ship.y) <= reach)
      fireGroup(&ship, 0, turret.x, turret.y, "");
  });
}

void bossAngelpod(BehaviorFrame& frame) {
  frame.vars.set("inert", 1);
  slowToStop(frame.ship);
}

}  // namespace

void addAxelAndArchangelBehaviors(BehaviorTable& table) {
  table["boss_axel"] = &bossAxel;
  table["boss_aspoke"] = &bossAspoke;
  table["boss_archangel"] = &bossArchangel;
  table["boss_angelspoke"] = &bossAngelspoke;
  table["boss_angelturret"] = &bossAngelturret;
  table["boss_angelshield"] = &bossAngelshield;
  table["boss_angelpod"] = &bossAngelpod;
}
