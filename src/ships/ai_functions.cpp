/*
 * Implements the steering and firing helpers the AI behaviours call, plus access to the stage
 * hooks they rely on. Most helpers begin with `steerable`, which turns away a ship without a
 * controller or controller vars. They then add into the controller's gox, goy steering vector or
 * set its goal, and `face` and `go` turn and thrust along that vector. Neighbours, arena size and
 * the wall test all come through `aiHooks`, each with a fallback when its hook is empty. Firing
 * ends in `fireGroup`, and `fireAIWeapons` holds fire for a flagged gun or a rock in the way.
 */
#include "ships/ai_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "ships/ability.h"
#include "ships/ai_hooks.h"
#include "ships/chassis.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "ships/ship_hooks.h"
#include "sim/world_lists.h"

VANTREL_SCRIPT_CLASS(AIfunctions, Object) {
  script.method("GFP", &AIfunctions::GFP);
  script.method("setProximityAvoid", &AIfunctions::setProximityAvoid);
  script.method("holdingPattern", &AIfunctions::holdingPattern);
  script.method("face", &AIfunctions::face);
  script.method("setGoalTo", &AIfunctions::setGoalTo);
  script.method("go", &AIfunctions::go);
  script.method("getDist", &AIfunctions::getDist);
  script.method("getTarget", &AIfunctions::getTarget);
  script.method("fireWeapons", &AIfunctions::fireWeapons);
  script.method("fireAIWeapons", &AIfunctions::fireAIWeapons);
  script.method("fireEverything", &AIfunctions::fireEverything);
}

namespace {

// The controller of a ship the helpers may steer, or null.
Control* steerable(Ship* ship) {
  // Requiring vars here lets every helper read `control->vars` without checking it again.
  if (!ship || !ship->controller || !ship->controller->vars) return nullptr;
  return ship->controller.get();
}

int truncated(double value) {
  return toIntSaturating(value);
}

// Whether an entity should be skipped by the avoidance of `ship`.
bool avoidanceIgnores(Ship& ship, Control& control, Ship& other) {
  // Skipped are: the ship itself and dead ships, anything in the controller's ignore list (by ship
  // or by placeholder), ships ignoring collisions, either ship listed in the other's ignore list,
  // allied ordnance, and cloaked ships.
  if (&other == &ship || other.dead) return true;
  if (!control.ignoreProxList.empty() &&
      (control.ignoreProxList.contains(&other) ||
       (other.placeholder && control.ignoreProxList.contains(other.placeholder.get()))))
    return true;
  if (other.ignoreCollisions) return true;
  if (other.placeholder && ship.ignoreList.contains(other.placeholder.get())) return true;
  if (ship.placeholder && other.ignoreList.contains(ship.placeholder.get())) return true;
  if (other.base && other.base->ord && shipFactionRelation(ship.faction, other.faction) == 1)
    return true;
  return other.placeholder && other.placeholder->cloaked;
}

}  // namespace

AiHooks& aiHooks() {
  static AiHooks hooks;
  return hooks;
}

void aiArenaSize(int& width, int& height) {
  // Zeroing first means an empty hook reports 0 x 0, which switches off the edge pushes in
  // setProximityAvoid.
  width = height = 0;
  if (aiHooks().arenaSize) aiHooks().arenaSize(width, height);
}

void aiCreateText(const std::string& text, int x, int y, int time) {
  if (aiHooks().createText) aiHooks().createText(text, x, y, time);
}

AIfunctions& aiFunctions() {
  // The static Ref keeps the single instance alive for the whole run.
  static Ref<AIfunctions> instance = makeRef<AIfunctions>();
  return *instance;
}

int AIfunctions::GFP(const std::string& text) {
  printLog(text);
  return 1;
}

int AIfunctions::setProximityAvoid(Ship* ship, int radius) {
  Control* control = steerable(ship);
  if (!control) return 0;
  // 1-2. The ships nearby push away, harder the closer they are. A ship that
  // covers several cells pushes once: the distinct neighbours are gathered,
  // then each pushes (the pushes are whole numbers, so their order does not
  // change the sum).
  static std::vector<Ship*> near;
  // The buffer is kept between calls and cleared first, so no neighbours from the previous ship
  // remain.
  near.clear();
  if (aiHooks().nearShips) {
    aiHooks().nearShips(*ship, near);
  } else {
    simWorld().shipList.forEach([&](Entity& entity) {
      if (Ship* other = asShip(entity)) near.push_back(other);
    });
  }
  for (Ship* other : near) {
    int d = truncated(approxDistance(truncated(ship->x - other->x), truncated(ship->y - other->y)));
    if (d >= radius) continue;
    // Integer division makes the push step-wise. With radius 256, d = 106 gives (150 / 15) = 10,
    // squared to 100; d = 250 gives 0 and the ship is skipped.
    int u = (radius - d) / 15;
    u *= u;
    // A push of strength 0 moves nothing (whatever its direction).
    if (u == 0 || avoidanceIgnores(*ship, *control, *other)) continue;
    // The angle points from the other ship toward this one, so the push is away from it: a ship
    // directly to the left adds 100 to gox for u = 100.
    double a =
        atan2Deg(ship->y - static_cast<double>(other->y), ship->x - static_cast<double>(other->x));
    control->gox = truncated(control->gox + std::trunc(cosDeg(a) * u));
    control->goy = truncated(control->goy + std::trunc(sinDeg(a) * u));
  }
  // 3. The arena edges push back toward the middle.
  int width = 0, height = 0;
  aiArenaSize(width, height);
  // `width` is a half extent, and the push starts 300 px inside it. With width 2000 and x = 1900,
  // over = 200 and gox drops by 100; at x = -1900 gox rises by 100.
  if (width > 0 && std::fabs(ship->x) > width - 300) {
    double over = std::fabs(ship->x) - (width - 300);
    control->gox = truncated(control->gox - (ship->x > 0 ? 1 : -1) * over * 0.5);
  }
  if (height > 0 && std::fabs(ship->y) > height - 300) {
    double over = std::fabs(ship->y) - (height - 300);
    control->goy = truncated(control->goy - (ship->y > 0 ? 1 : -1) * over * 0.5);
  }
  return 1;
}

int AIfunctions::holdingPattern(Ship* ship) {
  Control* control = steerable(ship);
  if (!control) return 0;
  VarArray& vars = *control->vars;
  // 1. The orbit is chosen once.
  vars.init("holdrad", static_cast<float>(gameRandom().range(100, 200)));
  vars.init("holddir", gameRandom().range(0, 1) == 0 ? -1.0f : 1.0f);
  // 2. Where the goal lies.
  double dx = control->goalx - static_cast<double>(ship->x);
  double dy = control->goaly - static_cast<double>(ship->y);
  int d = truncated(std::floor(approxDistance(dx, dy)));
  int a = truncated(atan2Deg(dy, dx));
  float holdrad = vars.get("holdrad");
  // The default of 2 makes a non-positive radius steer straight at the goal (see below).
  double r = 2;
  if (holdrad > 0) {
    // r is the distance measured in orbit radii, capped at 2: with holdrad 150 a goal 300 px away
    // or more gives 2.
    r = std::min(d / static_cast<double>(holdrad), 2.0);
  } else {
    // No orbit to keep: head straight for the goal.
    static bool logged = false;
    if (!logged) {
      printLog("holdingPattern: holdrad " + formatDecimal(holdrad) +
               " is not positive, heading straight for the goal");
      logged = true;
    }
  }
  // 3. Away from the goal inside the orbit, along it at the radius, toward it beyond.
  int h = truncated(a + 180 + vars.get("holddir") * r * 90);
  control->gox = truncated(control->gox + std::trunc(cosDeg(h) * 80));
  control->goy = truncated(control->goy + std::trunc(sinDeg(h) * 80));
  return 1;
}

int AIfunctions::face(Ship* ship, const std::string& what, float rate) {
  Control* control = steerable(ship);
  if (!control) return 0;
  double heading = 0;
  // Any other `what`, or "target" without a target, returns 0 without turning. The rate is cut to
  // a whole number before it is passed on.
  if (what == "go") {
    heading = atan2Deg(control->goy, control->gox);
  } else if (what == "goal") {
    heading = atan2Deg(control->goaly - static_cast<double>(ship->y),
                       control->goalx - static_cast<double>(ship->x));
  } else if (what == "target") {
    if (!control->target) return 0;
    heading = atan2Deg(control->target->y - static_cast<double>(ship->y),
                       control->target->x - static_cast<double>(ship->x));
  } else {
    return 0;
  }
  return ship->turn(static_cast<float>(heading), 1, truncated(rate));
}

int AIfunctions::setGoalTo(Ship* ship, const std::string& what) {
  Control* control = steerable(ship);
  if (!control) return 0;
  if (what == "target") {
    // A missing or cloaked target leaves the old goal in place.
    if (!control->target || control->target->cloaked) return 0;
    control->goalx = truncated(control->target->x);
    control->goaly = truncated(control->target->y);
    return 1;
  }
  // A fixed point, not the ship's surroundings.
  if (what == "center") {
    control->goalx = 128;
    control->goaly = 128;
    return 1;
  }
  return 0;
}

int AIfunctions::go(Ship* ship, float amount) {
  Control* control = steerable(ship);
  if (!control) return 0;
  // The thrust direction comes from the summed steering vector; its length does not scale
  // `amount`.
  return ship->add_thrust(static_cast<float>(atan2Deg(control->goy, control->gox)), amount, 1);
}

float AIfunctions::getDist(int dx, int dy) {
  return static_cast<float>(approxDistance(dx, dy));
}

int AIfunctions::getTarget(Ship* ship, int range, int interval, int relation, int includeCloaked) {
  Control* control = steerable(ship);
  if (!control) return 0;
  // The interval is jittered by up to 200 ms either way and kept at least 10: 1500 gives 1300 to
  // 1700.
  int spread =
      std::max(toIntSaturating(static_cast<double>(interval) + gameRandom().range(-200, 200)), 10);
  bool due = control->hasTimerTicked("targetCheck", spread) != 0;
  // The very first call always searches. On other frames that are not due it returns 0 even while
  // a target is held, so callers test the target itself.
  if (!due && control->vars->get("firstgettarget") != 0) return 0;
  ship->target_closest(range, relation, truncated(ship->x), truncated(ship->y), includeCloaked);
  control->vars->set("firstgettarget", 1);
  return control->target ? 1 : 0;
}

int AIfunctions::fireWeapons(Ship* ship, int group, int x, int y) {
  // Only groups 0 and 1 exist; anything else fires nothing.
  if (!ship || group < 0 || group > 1) return 0;
  return fireGroup(ship, group, static_cast<float>(x), static_cast<float>(y), "");
}

int AIfunctions::fireAIWeapons(Ship* ship, int group, int x, int y) {
  if (!ship || group < 0 || group > 1) return 0;
  // One flagged gun holds back the whole group, not just itself.
  for (auto* node = ship->gunGroup[static_cast<std::size_t>(group)].firstLink(); node;
       node = node->next)
    if (node->value->skipAIFire) return 0;
  // No shooting through rock: a ship's guns hold while a solid tile stands
  // between it and what it aims at. Ordnance bursts where it is regardless.
  const AiHooks& hooks = aiHooks();
  if (hooks.wallBetween && !(ship->base && ship->base->ord) && ship->controller) {
    const Gertrude* target = ship->controller->target.get();
    double aimX = x, aimY = y;
    // The line is tested toward the explicit point, or toward the target when both coordinates are
    // 0. With (0, 0) and no target there is no line to test, and the shot goes ahead.
    if (x == 0 && y == 0 && target) {
      aimX = target->x;
      aimY = target->y;
    }
    if ((x != 0 || y != 0 || target) && hooks.wallBetween(ship->x, ship->y, aimX, aimY)) return 0;
  }
  return fireWeapons(ship, group, x, y);
}

int AIfunctions::fireEverything(Ship* ship) {
  Control* control = steerable(ship);
  if (!control) return 0;
  fireAIWeapons(ship, 0, 0, 0);
  fireAIWeapons(ship, 1, 0, 0);
  // On the first call for this controller, every ability (empty name) gets a 50 ms cooldown, a 20
  // s duration, no cost and skipgfx 1. skipgfx 1 also suppresses the " ready!" notice in
  // GameAbility::update.
  if (control->vars->get("setabilities") == 0) {
    ship->abilitySetTimer("", "cooldown", 50);
    ship->abilitySetTimer("", "duration", 20000);
    ship->abilitySetVar("", "cost", 0);
    ship->abilitySetVar("", "skipgfx", 1);
    control->vars->set("setabilities", 1);
  }
  ship->activateAbility(0, 0, "", 0);
  return 1;
}
