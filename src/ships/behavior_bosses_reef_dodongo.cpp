// The Reef and the Dodongo. The Reef is a living boss grown over with its
// parts (anemones, pukers, urchins and oysters) that it carries round itself;
// while they live they soak up most of what hits it, it draws them close as
// the tell of each spore bloom, and from its third stage on it blinks across
// the arena. The oyster opens to fire and shuts tight when struck. The
// Dodongo is a fortress in a gravity well: it never moves, pulls its enemies
// in, restocks its guard of peons and bubble nodes when hurt or when the
// guard runs thin, and changes guns as its armour falls.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/boss_behaviors.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/emitter.h"
#include "sim/gravity_well.h"
#include "sim/world_lists.h"

namespace {

void effectAt(const char* effect, float x, float y) {
  Ref<Emitter> emitter = spawnEmitter(effect, 0);
  emitter->x = x;
  emitter->y = y;
  emitter->upload(0, 0, 0);
}

// ---------------------------------------------------------------- reef

// How far from the Reef each kind of part grows (px).
float reefPartDistance(const Ship& part) {
  if (equalsIgnoringCase(part.name, "anemone")) return 150;
  if (equalsIgnoringCase(part.name, "puker")) return 200;
  if (equalsIgnoringCase(part.name, "urchin2")) return 240;
  if (equalsIgnoringCase(part.name, "oyster")) return 175;
  return 0;
}

// Once: every part of its faction joins it, spread evenly round the hull.
void gatherReefParts(BehaviorFrame& frame) {
  Ship& reef = frame.ship;
  int parts = 0;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* part = asShip(entity);
    if (part && !part->dead && part->placeholder && part->faction == reef.faction &&
        reefPartDistance(*part) > 0)
      ++parts;
  });
  int index = 0;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* part = asShip(entity);
    if (!part || part->dead || !part->placeholder || part->faction != reef.faction ||
        reefPartDistance(*part) <= 0 || !part->controller || !part->controller->vars)
      return;
    VarArray& place = *part->controller->vars;
    place.set("angle", static_cast<float>(index++) * 360.0f / static_cast<float>(parts));
    place.set("dist", reefPartDistance(*part));
    frame.control.targetList.addLast(part->placeholder);
  });
  frame.vars.set("partsmax", static_cast<float>(parts));
}

// The parts ride round the hull; drawn in to 60 % while the Reef is closed.
void placeReefParts(BehaviorFrame& frame, bool closed) {
  Ship& reef = frame.ship;
  frame.control.targetList.forEach([&](Gertrude& member) {
    if (member.dead) {
      frame.control.targetList.remove(&member);
      return;
    }
    Ship* part = shipBehind(member);
    if (!part) return;
    const double heading = reef.rot + shipVar(*part, "angle");
    const double distance = shipVar(*part, "dist") * (closed ? 0.6 : 1.0);
    part->x = finiteOrZero(reef.x + cosDeg(heading) * distance);
    part->y = finiteOrZero(reef.y + sinDeg(heading) * distance);
    part->speed = 0;
  });
}

void bossReef(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  if (bossDown(ship)) {
    if (playBossDeath(frame, {"ECOSYSTEM VANQUISHED", 750, "gib", "gib_slow"})) {
      std::vector<Ref<Ship>> parts;
      control.targetList.forEach([&](Gertrude& member) {
        if (Ship* part = shipBehind(member)) parts.push_back(Ref<Ship>(part));
      });
      for (const Ref<Ship>& part : parts) {
        part->noItemDrop();
        part->death();
      }
    }
    return;
  }
  if (vars.get("gathered") == 0) {
    vars.set("gathered", 1);
    gatherReefParts(frame);
  }
  if (ship.spin == 0) ship.spin = 0.4f * randomSign();
  // Five stages as the armour falls.
  const int stage = std::clamp(1 + static_cast<int>((1 - armourFraction(ship)) * 5), 1, 5);
  if (stage > toIntSaturating(vars.get("stage"))) {
    vars.set("stage", static_cast<float>(stage));
    if (stage > 1) printLog("stage " + std::to_string(stage));
  }
  // Its parts take most of each hit while they live.
  const float partsMax = std::max(vars.get("partsmax"), 1.0f);
  const float partsLeft = static_cast<float>(control.targetList.size());
  ship.damageMod = 0.35f + 0.65f * (1 - std::min(partsLeft / partsMax, 1.0f));
  goalDefaultsToPosition(frame);
  ai.getTarget(&ship, 4000, 1500, -1, 1);
  // The bloom: closed and flagged for a second, then a ring of spores.
  bool closed = false;
  if (frame.target && stage >= 2) {
    control.hasTimerTicked("bloom", 6000);
    const int left = namedTimerTime(frame.timers, "bloom");
    closed = left < 1000;
    if (left > 5900) fireGroup(&ship, 1, frame.target->x, frame.target->y, "");
  }
  vars.set("close", closed ? 1 : 0);
  showCaution(vars, closed);
  placeReefParts(frame, closed);
  if (!frame.target) {
    slowToStop(ship);
    return;
  }
  // From the third stage it blinks to a new side of its target.
  if (stage >= 3 && control.hasTimerTicked("reefblink", 9000)) {
    int width = 0, height = 0;
    aiArenaSize(width, height);
    const double side = gameRandom().range(0, 359);
    double x = frame.target->x + cosDeg(side) * 550, y = frame.target->y + sinDeg(side) * 550;
    if (width > 300) x = std::clamp(x, -(width - 300.0), width - 300.0);
    if (height > 300) y = std::clamp(y, -(height - 300.0), height - 300.0);
    effectAt("blink", ship.x, ship.y);
    ship.x = finiteOrZero(x);
    ship.y = finiteOrZero(y);
    ship.speed = 0;
    effectAt("blink", ship.x, ship.y);
    placeReefParts(frame, closed);
  }
  // It drifts after its target, a little faster each stage, spines first.
  ai.setGoalTo(&ship, "target");
  vars.set("holdrad", 350);
  ai.holdingPattern(&ship);
  ai.go(&ship, 0.3f + 0.1f * static_cast<float>(stage));
  ai.fireAIWeapons(&ship, 0, 0, 0);
}

// Closed it is armoured and out of reach; open it fires; a heavy blow shuts it for 7 s.
void bossReefOyster(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  VarArray& vars = frame.vars;
  TimerList& timers = frame.timers;
  if (bossDown(ship)) return;
  vars.init("clamped", 1);
  frame.ai.getTarget(&ship, 900, 1000, -1, 1);
  if (vars.get("clamped") == 1) {
    ship.addDamageBuffer(40);
    ship.ignoreCollisions = 1;
    addOneShotTimer(timers, "close", 3000);
    namedTimerTick(timers, "close", -1);
    namedTimerTick(timers, "clamped", -1);
    showCaution(vars, namedTimerTime(timers, "close") < 700);
    if (timerRanOut(timers, "close") && timerRanOut(timers, "clamped")) {
      vars.set("clamped", 0);
      showCaution(vars, false);
      addOneShotTimer(timers, "open", 2000);
      namedTimerReset(timers, "open", 2000);
    }
    return;
  }
  ship.ignoreCollisions = 0;
  if (frame.target) {
    frame.ai.face(&ship, "target", 0);
    frame.ai.fireAIWeapons(&ship, 0, 0, 0);
  }
  namedTimerTick(timers, "open", -1);
  const bool struck = ship.recent_damage >= 10;
  if (timerRanOut(timers, "open") || struck) {
    vars.set("clamped", 1);
    namedTimerReset(timers, "close", 3000);
    if (struck) {
      addOneShotTimer(timers, "clamped", 7000);
      namedTimerReset(timers, "clamped", 7000);
    }
  }
}

// ---------------------------------------------------------------- dodongo

// Every living ship of the boss's faction but itself.
int dodongoGuard(const Ship& boss) {
  int count = 0;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (other && other != &boss && !other->dead && other->armour > 0 &&
        other->faction == boss.faction)
      ++count;
  });
  return count;
}

// Its guard never rams it: the well pulls them all in toward the hull.
void guardIgnoresBoss(Ship& boss) {
  if (!boss.placeholder) return;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (!other || other == &boss || other->dead || other->faction != boss.faction) return;
    if (!other->ignoreList.contains(boss.placeholder.get())) other->ignore(boss.placeholder.get());
    if (other->placeholder && !boss.ignoreList.contains(other->placeholder.get()))
      boss.ignore(other->placeholder.get());
  });
}

// Up to `count` new guards from its spawner guns, held to the cap.
void spawnGuys(BehaviorFrame& frame, const std::string& reason, int count) {
  Ship& ship = frame.ship;
  printLog("     spawnguys!");
  printLog("spawning " + reason);
  for (int i = 0; i < count; ++i) {
    if (!minionCapAllows(frame, dodongoGuard(ship))) return;
    const int x = toIntSaturating(ship.x) + gameRandom().range(-200, 200);
    const int y = toIntSaturating(ship.y) + gameRandom().range(-200, 200);
    ship.gunGroup[1].forEach([&](Gun& gun) {
      if (bareGunName(gun.name) == "spawner dodongo") gun.fire(x, y, 1);
    });
  }
}

void bossDodongo(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  if (bossDown(ship)) {
    if (playBossDeath(frame,
                      {"DEFENSE NETWORK DISMANTLED", 600, "shipexplode", "shipexplode_slow"}))
      destroyFactionOf(ship, "");
    return;
  }
  // Its well, made once under it; it sparkles while it pulls.
  if (vars.get("blackhole") == 0) {
    vars.set("blackhole", 1);
    auto well = makeRef<GravityWell>();
    well->init(toIntSaturating(ship.x), toIntSaturating(ship.y), 700, 2.5f, -1, -1);
    // Not pulled by its own well: a pulled ship is open to friendly fire, and
    // its guard's shots crossing its hull would wear it down.
    well->ignorePlaceholder(ship.placeholder.get());
    vars.set("lastHP", ship.armour);
    guardIgnoresBoss(ship);
  }
  if (control.hasTimerTicked("sparkle", 1500)) {
    effectAt("blackhole_under", ship.x, ship.y);
    effectAt("warp_sparklies", ship.x, ship.y);
  }
  slowToStop(ship);
  // The stages by armour.
  const float fraction = armourFraction(ship);
  const int stage = fraction > 0.66f ? 1 : fraction > 0.33f ? 2 : 3;
  if (stage != toIntSaturating(vars.get("stage"))) {
    vars.set("stage", static_cast<float>(stage));
    if (stage > 1) printLog("stage " + std::to_string(stage));
  }
  // The guard: restocked after every fifth of its armour lost, or when it runs thin.
  const float maxArmour = ship.stat ? ship.stat->armour : 0;
  if (maxArmour > 0 && vars.get("lastHP") - ship.armour >= maxArmour * 0.2f) {
    vars.set("lastHP", ship.armour);
    spawnGuys(frame, "from damage", 1 + stage);
  }
  if (control.hasTimerTicked("census", 2000)) {
    const int guard = dodongoGuard(ship);
    if (guard < toIntSaturating(vars.get("peonnum")) && guard < 2)
      spawnGuys(frame, "from peon death", 2);
    vars.set("peonnum", static_cast<float>(dodongoGuard(ship)));
    guardIgnoresBoss(ship);
  }
  ai.getTarget(&ship, 3000, 1500, -1, 1);
  if (!frame.target) return;
  ai.face(&ship, "target", 40);
  // Its guns by stage; the caution marker warns of each ring of the thrower.
  bool ringComing = false;
  ship.gunGroup[0].forEach([&](Gun& gun) {
    if (bareGunName(gun.name) == "thrower_circle" && stage != 2 && gun.fireDelayLeft() < 700)
      ringComing = true;
  });
  showCaution(vars, ringComing);
  if (stage != 2) fireGroup(&ship, 0, frame.target->x, frame.target->y, "thrower_circle");
  if (stage >= 2) fireGroup(&ship, 0, frame.target->x, frame.target->y, "photon_spiral");
}

// A bubble node keeps close to its boss, shields itself when struck and
// burns the boss's enemies with its beams; without a boss it hunts alone.
void bossDodongoBubblenode(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  if (bossDown(ship)) return;
  if (ship.spin == 0) ship.spin = 1.5f * randomSign();
  if (control.hasTimerTicked("bosssearch", 2000) || vars.get("searched") == 0) {
    vars.set("searched", 1);
    control.targetList.clear();
    simWorld().shipList.forEach([&](Entity& entity) {
      Ship* other = asShip(entity);
      if (control.targetList.empty() && other && !other->dead && other->placeholder &&
          other->faction == ship.faction && equalsIgnoringCase(other->behavior, "boss_dodongo"))
        control.targetList.addLast(other->placeholder);
    });
    if (control.targetList.empty() && vars.get("allalone") == 0) {
      printLog("can't find bossman");
      vars.set("allalone", 1);
    }
  }
  ai.getTarget(&ship, 900, 1500, -1, 1);
  Gertrude* boss =
      control.targetList.empty() ? nullptr : control.targetList.firstLink()->value.get();
  if (boss && !boss->dead) {
    control.goalx = toIntSaturating(boss->x);
    control.goaly = toIntSaturating(boss->y);
    vars.set("holdrad", 260);
  } else if (frame.target) {
    ai.setGoalTo(&ship, "target");
    vars.set("holdrad", 300);
  } else {
    goalDefaultsToPosition(frame);
  }
  ai.setProximityAvoid(&ship, 128);
  ai.holdingPattern(&ship);
  ai.go(&ship, 1.0f);
  if (ship.recent_damage >= 4) control.resetTimer("shield", 2500, 0);
  if (namedTimerTime(frame.timers, "shield") > 0) {
    namedTimerTick(frame.timers, "shield", -1);
    ship.addDamageBuffer(15);
  }
  if (frame.target &&
      std::hypot(frame.target->x - ship.x, frame.target->y - ship.y) <= groupMaxRange(&ship, 0))
    fireGroup(&ship, 0, frame.target->x, frame.target->y, "");
}

}  // namespace

void addReefAndDodongoBehaviors(BehaviorTable& table) {
  table["boss_reef"] = &bossReef;
  table["boss_reef_oyster"] = &bossReefOyster;
  table["boss_dodongo"] = &bossDodongo;
  table["boss_dodongo_bubblenode"] = &bossDodongoBubblenode;
}
