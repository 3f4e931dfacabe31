// What follows the bounce of two ships that touch: ordnance goes off, scenery
// takes nothing, enemies (or ships a well is pulling) ram each other, and
// friends on the player's side greet each other.

#include <algorithm>
#include <array>
#include <string>

#include "base/degrees.h"
#include "base/game_random.h"
#include "ships/chassis.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/gertrude.h"
#include "sim/sprite.h"
#include "stage/faction_table.h"
#include "stage/ship_contact.h"
#include "stage/stage_hooks.h"

namespace {

// Ordnance that touches a ship goes off: both gun groups fire and it is spent.
void detonate(Ship& ordnance) {
  ordnance.faction = 0;
  fireGroup(&ordnance, 0, 0, 0, "");
  fireGroup(&ordnance, 1, 0, 0, "");
  ordnance.armour = 0;
}

bool isOrdnance(const Ship& ship) {
  return ship.base && ship.base->ord != 0;
}

bool isScenery(const Ship& ship) {
  return ship.controller && ship.controller->vars && ship.controller->vars->get("inert") != 0;
}

void recordNemesis(Ship& victim, const Ship& rammer) {
  if (!victim.placeholder || !rammer.placeholder) return;
  victim.placeholder->nemesis_idnum = rammer.placeholder->idnum;
  victim.placeholder->nemesis_behavior = rammer.placeholder->behavior;
  victim.placeholder->nemesis = rammer.placeholder->name;
}

constexpr std::array<const char*, 9> greetings = {"High five!", "High five!", "High five!",
                                                  "Fist bump!", "Fist bump!", "Fist bump!",
                                                  "Such bros.", "Snail.",     "Much love."};

}  // namespace

void shipMeetsShip(Ship& a, Ship& b, int impact) {
  // 2. Ordnance goes off on contact.
  bool aOrdnance = isOrdnance(a), bOrdnance = isOrdnance(b);
  if (aOrdnance) {
    detonate(a);
    if (!bOrdnance) return;
  }
  if (bOrdnance) {
    detonate(b);
    return;
  }
  // 3. Scenery bounces but takes nothing.
  if (isScenery(a) || isScenery(b)) return;
  // 4. Ram.
  if (factionsCanHurt(a.faction, b.faction) == 1 || a.beingAffectedByGravityWell ||
      b.beingAffectedByGravityWell) {
    float toughest =
        2.0f * std::min(a.stat ? a.stat->armour : 0.0f, b.stat ? b.stat->armour : 0.0f);
    float damage = std::min(impact * 2.0f / 180.0f, toughest);
    float theta = static_cast<float>(atan2Deg(b.y - a.y, b.x - a.x));
    a.damage(damage, theta, 0, 0, 1, 1, 1.0f);
    b.damage(damage, theta + 180.0f, 0, 0, 1, 1, 1.0f);
    recordNemesis(a, b);
    recordNemesis(b, a);
    return;
  }
  // 5. Friendly touch on the player's side.
  if (a.faction == 1 || b.faction == 1) {
    int pick = gameRandom().range(1, 15);
    if (pick <= static_cast<int>(greetings.size()))
      makeText(greetings[static_cast<std::size_t>(pick - 1)], static_cast<int>((a.x + b.x) / 2),
               static_cast<int>((a.y + b.y) / 2), 1000);
  }
}

void installShipContact() {
  stageHooks().shipMeetsShip = [](Entity& a, Entity& b, int impact) {
    Ship* shipA = asShip(a);
    Ship* shipB = asShip(b);
    if (shipA && shipB) shipMeetsShip(*shipA, *shipB, impact);
  };
}

namespace {
[[maybe_unused]] const bool shipContactInstalled = (installShipContact(), true);
}  // namespace
