#include "session/autopilot.h"

#include <cmath>
#include <numbers>

#include "base/degrees.h"
#include "net/tg_net_object.h"
#include "session/lan_slots.h"
#include "session/lan_state.h"
#include "ships/ship.h"
#include "sim/stat_records.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/waypoint.h"

namespace {

// The pulse bolt flies at about 600 px/s; lead the target by that much.
constexpr double boltSpeed = 600;
// The fight is kept between these distances: closer, the ship turns away
// and comes round again instead of ramming; farther, it closes in. It opens
// fire inside the third.
constexpr double tooClose = 200;
constexpr double standOff = 340;
constexpr double fireDistance = 640;
// Farther than this the afterburner closes the gap; nearer than this the
// fight is on.
constexpr double afterburnDistance = 900;
constexpr double engagedDistance = 700;
// An enemy shot this near and closing is dodged when no shield is up.
constexpr double dodgeDistance = 230;
// Half the cone in front of an enemy that its forward guns cover, in degrees,
// and how near the ship must be for it to matter.
constexpr double gunConeDegrees = 30;
constexpr double gunConeReach = 680;
// Below this share of its armour the ship keeps its distance from everything.
constexpr double lowArmourShare = 0.3;

const Entity* nearestOf(Entity::WorldList& list, const Ship& ship, auto&& wanted) {
  const Entity* best = nullptr;
  double bestDistance = 1e300;
  list.forEach([&](Entity& other) {
    if (!wanted(other)) return;
    double distance = std::hypot(other.x - ship.x, other.y - ship.y);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &other;
    }
  });
  return best;
}

// The angle from a to b in degrees, folded into -180..180.
double angleBetween(double a, double b) {
  return std::remainder(b - a, 360.0);
}

// A point `reach` pixels from the ship along `heading` (degrees).
void aimAlong(Steering& steer, const Ship& ship, double heading, double reach = 300) {
  steer.aimX = ship.x + cosDeg(heading) * reach;
  steer.aimY = ship.y + sinDeg(heading) * reach;
}

// The nearest enemy shot still closing on the ship, and how near it is.
const Entity* closingShot(const Ship& ship, double& distance) {
  const Entity* shot = nearestOf(simWorld().shotList, ship, [&](Entity& other) {
    if (other.faction == ship.faction || factionsEnemies(ship.faction, other.faction) != 1)
      return false;
    double dx = ship.x - other.x, dy = ship.y - other.y;
    double vx = cosDeg(other.movrot), vy = sinDeg(other.movrot);
    return dx * vx + dy * vy > 0;
  });
  distance = shot ? std::hypot(shot->x - ship.x, shot->y - ship.y) : 1e300;
  return shot;
}

}  // namespace

Steering autopilotSteering(const Level& stage, Ship& ship) {
  Steering steer;
  for (const Ref<Waypoint>& waypoint : stage.waypoints) {
    if (waypoint && waypoint->beacon == 2) {
      steer.thrust = true;
      steer.aimX = waypoint->x;
      steer.aimY = waypoint->y;
      return steer;
    }
  }
  const Entity* target = nearestOf(simWorld().shipList, ship, [&](Entity& other) {
    const Ship* enemy = asShip(other);
    return enemy && !enemy->dead && enemy->name != "Warp" &&
           factionsEnemies(ship.faction, enemy->faction) == 1;
  });
  if (!target) {
    // Nothing to shoot: go and pick up what is lying about.
    if (const Entity* cargo = nearestOf(simWorld().itemList, ship, [](Entity&) { return true; })) {
      steer.thrust = true;
      steer.aimX = cargo->x;
      steer.aimY = cargo->y;
    } else {
      steer.aimX = ship.x + 100;
      steer.aimY = ship.y;
    }
    return steer;
  }
  double distance = std::hypot(target->x - ship.x, target->y - ship.y);
  double towards = atan2Deg(target->y - ship.y, target->x - ship.x);
  // Which way round the target the ship circles: the side it already drifts to.
  double drift = angleBetween(towards, ship.movrot);
  double side = drift >= 0 ? 1 : -1;
  double maximum = ship.stat ? ship.stat->armour : 0;
  bool low = maximum > 0 && ship.armour < lowArmourShare * maximum;
  // Engaged: the ability (a stock ship's shield) goes up whenever it is ready;
  // while it cools down the guns are cold and the ship keeps away.
  steer.ability = distance < engagedDistance;
  bool cold = ship.overheated();

  // 1. A shot about to hit and no shield: a jink across its path.
  double shotDistance = 0;
  const Entity* shot = closingShot(ship, shotDistance);
  if (shot && shotDistance < dodgeDistance && (cold || !steer.ability)) {
    double across = shot->movrot + 90 * (angleBetween(shot->movrot, towards) >= 0 ? -1 : 1);
    aimAlong(steer, ship, across);
    steer.thrust = true;
    return steer;
  }
  // 2. Too near, or in the cone of its forward guns while cold or hurt: away
  //    at an angle, round to come again.
  double facingUs = std::fabs(angleBetween(target->rot, towards + 180));
  bool inCone = facingUs < gunConeDegrees && distance < gunConeReach;
  if (distance < tooClose || (inCone && (cold || low))) {
    double away = towards + 180 - side * (inCone ? 80 : 50);
    aimAlong(steer, ship, away);
    steer.thrust = true;
    return steer;
  }
  // 3. The attack: lead the target, close to the stand-off distance, with
  //    the afterburner across a wide field.
  double lead = distance / boltSpeed;
  steer.aimX = target->x + cosDeg(target->movrot) * target->speed * lead;
  steer.aimY = target->y + sinDeg(target->movrot) * target->speed * lead;
  steer.thrust = distance > standOff;
  steer.afterburn = distance > afterburnDistance;
  steer.fire = distance < fireDistance;
  return steer;
}

void applyAutopilot(TGNetObject& input) {
  const Ref<Level>& stage = currentStage();
  if (!stage) return;
  for (const PlayerSeat& seat : lanState().seats) {
    if (seat.input.get() != &input || !seat.player) continue;
    Ship* ship = dynamic_cast<Ship*>(seat.player->GetTarget().get());
    if (!ship || ship->dead) return;
    Steering steer = autopilotSteering(*stage, *ship);
    input.SetInt(input_object_slot::thrust, steer.thrust ? 1 : 0);
    input.SetInt(input_object_slot::fire, steer.fire ? 1 : 0);
    input.SetInt(input_object_slot::ability, steer.ability ? 1 : 0);
    input.SetInt(input_object_slot::afterburn, steer.afterburn ? 1 : 0);
    input.SetInt(input_object_slot::secondary, steer.ability ? 1 : 0);
    input.SetFloat(input_object_slot::aimX, static_cast<float>(steer.aimX));
    input.SetFloat(input_object_slot::aimY, static_cast<float>(steer.aimY));
    return;
  }
}

namespace {
bool inCharge = false;
}  // namespace

bool autopilotInCharge() {
  return inCharge;
}

void setAutopilotInCharge(bool on) {
  inCharge = on;
}
