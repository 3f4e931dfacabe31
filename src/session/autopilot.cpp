#include "session/autopilot.h"

#include <cmath>
#include <numbers>

#include "net/tg_net_object.h"
#include "session/lan_slots.h"
#include "session/lan_state.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/waypoint.h"

namespace {

// The pulse bolt flies at about 600 px/s; lead the target by that much.
constexpr double boltSpeed = 600;
// Close in to this distance; open fire inside the second.
constexpr double closeInDistance = 380;
constexpr double fireDistance = 700;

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

}  // namespace

Steering autopilotSteering(const Level& stage, const Ship& ship) {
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
  double lead = distance / boltSpeed;
  double heading = target->movrot * std::numbers::pi / 180;
  steer.aimX = target->x + std::cos(heading) * target->speed * lead;
  steer.aimY = target->y + std::sin(heading) * target->speed * lead;
  steer.thrust = distance > closeInDistance;
  steer.fire = distance < fireDistance;
  return steer;
}

void applyAutopilot(TGNetObject& input) {
  const Ref<Level>& stage = currentStage();
  if (!stage) return;
  for (const PlayerSeat& seat : lanState().seats) {
    if (seat.input.get() != &input || !seat.player) continue;
    const Ship* ship = dynamic_cast<const Ship*>(seat.player->GetTarget().get());
    if (!ship || ship->dead) return;
    Steering steer = autopilotSteering(*stage, *ship);
    input.SetInt(input_object_slot::thrust, steer.thrust ? 1 : 0);
    input.SetInt(input_object_slot::fire, steer.fire ? 1 : 0);
    input.SetFloat(input_object_slot::aimX, static_cast<float>(steer.aimX));
    input.SetFloat(input_object_slot::aimY, static_cast<float>(steer.aimY));
    return;
  }
}
