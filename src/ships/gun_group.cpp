/*
 * Fires and measures a ship's two gun groups, with group 0 as the primary, and registers the group
 * functions for scripts. fireGroup picks an aim point, either the one given or one taken from the
 * controller's target with lead. It then fires paired batteries of identical primary guns, or
 * every gun, or only guns of one name, and resets the shield refill timer when anything fired. The
 * group functions summarise range, shot speed, fire delay and damage rate. The Ship methods here
 * change or remove weapons across both groups and build the blip text that shows gun and ability
 * readiness.
 */
#include "ships/gun_group.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/degrees.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"
#include "ships/ability.h"
#include "ships/ability_kinds.h"
#include "ships/component.h"
#include "ships/gun.h"
#include "ships/ship.h"

namespace {

RefList<Gun>* groupOf(Ship* ship, int group) {
  // Any index other than 0 or 1, or a null ship, gives null, and callers then return 0.
  if (!ship || group < 0 || group > 1) return nullptr;
  return &ship->gunGroup[static_cast<std::size_t>(group)];
}

// Up to two identical guns that take turns (held, since a gun script may rebuild the ship's guns).
struct Battery {
  std::array<Ref<Gun>, 2> guns{};
  int size = 0;
};

void fireBatteries(RefList<Gun>& guns, int aimX, int aimY, bool& any) {
  std::vector<Battery> batteries;
  batteries.reserve(guns.size());
  for (auto* node = guns.firstLink(); node; node = node->next) {
    const Ref<Gun>& gun = node->value;
    // A gun joins the first battery of its name that still has room, so a third gun of that name
    // starts a new battery.
    auto joined = std::find_if(batteries.begin(), batteries.end(), [&](const Battery& b) {
      return b.size < 2 && b.guns[0]->name == gun->name;
    });
    if (joined == batteries.end()) {
      batteries.push_back(Battery{{gun, nullptr}, 1});
    } else if (gun->fireDelayLeft() < joined->guns[0]->fireDelayLeft()) {
      joined->guns[1] = joined->guns[0];
      joined->guns[0] = gun;
      joined->size = 2;
    } else {
      joined->guns[1] = gun;
      joined->size = 2;
    }
  }
  for (Battery& battery : batteries) {
    for (int i = 0; i < battery.size; ++i) {
      Gun& gun = *battery.guns[static_cast<std::size_t>(i)];
      gun.burstX = aimX;
      gun.burstY = aimY;
      // A gun that does not fire lets its partner try.
      if (!gun.fire(aimX, aimY, 0)) continue;
      any = true;
      if (battery.size == 2)
        battery.guns[static_cast<std::size_t>(1 - i)]->setFireDelayLeft(gun.fireDelay / 2);
      break;
    }
  }
}

}  // namespace

int fireGroup(Ship* ship, int group, float x, float y, const std::string& gunName) {
  RefList<Gun>* guns = groupOf(ship, group);
  // 1. Nothing fires from an empty group, a locked or a paralysed ship.
  if (!guns || guns->empty() || ship->weaponsLocked || ship->emp_timer > 0) return 0;
  // keep holds the ship while gun scripts run, since a script may change the ship.
  Ref<Ship> keep(ship);
  // 2. The aim point.
  double aimX = x, aimY = y;
  // An aim of exactly (0, 0) asks for an automatic aim point.
  if (x == 0 && y == 0) {
    Control* control = ship->controller.get();
    Gertrude* target = control ? control->target.get() : nullptr;
    if (!target) {
      // With no target, the aim is straight ahead at the group's longest range.
      double reach = groupMaxRange(ship, group);
      aimX = ship->x + cosDeg(ship->rot) * reach;
      aimY = ship->y + sinDeg(ship->rot) * reach;
    } else if (target->cloaked) {
      aimX = control->goalx;
      aimY = control->goaly;
    } else if (control->vars && control->vars->get("dumbfire") == 1) {
      aimX = target->x;
      aimY = target->y;
    } else if (auto lead = leadTarget(ship, group, 0)) {
      aimX = lead->first;
      aimY = lead->second;
    }
  }
  const int ax = toIntSaturating(aimX), ay = toIntSaturating(aimY);
  bool any = false;
  // 3. Identical primary guns pair into batteries that take turns.
  if (group == 0 && guns->size() > 1 && gunName.empty()) {
    fireBatteries(*guns, ax, ay, any);
  } else {
    // 4. Every gun (of that name).
    guns->forEach([&](Gun& gun) {
      // The comparison ignores case and uses the bare form, so "Laser.lua" matches a gun named
      // "laser".
      if (!gunName.empty() && !equalsIgnoringCase(gun.name, bareGunName(gunName))) return;
      gun.burstX = ax;
      gun.burstY = ay;
      if (gun.fire(ax, ay, 0)) any = true;
    });
  }
  // 5. The shield does not refill while firing.
  if (any) namedTimerReset(ship->timerList, "barrierTimer", -1);
  return any ? 1 : 0;
}

float groupMaxRange(Ship* ship, int group) {
  float most = 0;
  if (RefList<Gun>* guns = groupOf(ship, group))
    for (auto* node = guns->firstLink(); node; node = node->next)
      most = std::max(most, node->value->shotrange);
  return most;
}

float groupMaxShotSpeed(Ship* ship, int group) {
  float most = 0;
  if (RefList<Gun>* guns = groupOf(ship, group))
    for (auto* node = guns->firstLink(); node; node = node->next)
      most = std::max(most, node->value->shotspeed);
  return most;
}

int groupFireDelay(Ship* ship, int group) {
  RefList<Gun>* guns = groupOf(ship, group);
  if (!guns) return 0;
  int average = 0;
  bool first = true;
  for (auto* node = guns->firstLink(); node; node = node->next) {
    // This is a running pairwise average, so later guns weigh more. Delays 100, 100 and 400 give
    // 100, then 100, then 250 in integer division. An empty group gives 0.
    average = first ? node->value->fireDelay : (average + node->value->fireDelay) / 2;
    first = false;
  }
  return average;
}

float groupDamageRate(Ship* ship, int group) {
  RefList<Gun>* guns = groupOf(ship, group);
  if (!guns) return 0;
  double average = 0;
  bool first = true;
  for (auto* node = guns->firstLink(); node; node = node->next) {
    const Gun& gun = *node->value;
    // This is damage per millisecond per trigger pull, with a fireDelay of 0 counted as 1. Damage
    // 10, burst 3 and delay 300 give 0.1, which becomes 100 per second below.
    double r = static_cast<double>(gun.shotdamage) * gun.burstNum / std::max(1, gun.fireDelay);
    average = first ? r : (average + r) / 2;
    first = false;
  }
  return finiteOrZero(average * 1000);
}

std::optional<std::pair<float, float>> leadTarget(Ship* ship, int group, int shotSpeed) {
  if (!ship || !ship->controller || !ship->controller->target) return std::nullopt;
  const Gertrude& t = *ship->controller->target;
  // A shotSpeed of 0 means the group's fastest shot speed, truncated.
  double s = shotSpeed != 0 ? shotSpeed : std::trunc(groupMaxShotSpeed(ship, group));
  double dx = ship->x - static_cast<double>(t.x), dy = ship->y - static_cast<double>(t.y);
  double distance = std::hypot(dx, dy);
  double phi = atan2Deg(dy, dx);
  // closing is the absolute gap between the shot speed and the target's speed along the line from
  // target to ship. sideways is the target's speed across that line.
  double closing = std::fabs(s - cosDeg(t.movrot - phi) * t.speed);
  double sideways = sinDeg(t.movrot - phi) * t.speed;
  double frameScale = simFrameScale();
  // Nothing closes on the target (or the numbers are broken): aim at it.
  if (!(closing > 0) || !(frameScale > 0) || !std::isfinite(closing)) return std::pair{t.x, t.y};
  // m is the travel time (distance over closing) times the sideways speed, scaled by the frame
  // scale, and the aim moves m along the target's heading. Distance 1000, closing 500, sideways
  // 100 and scale 1 give m = 200.
  double m = std::fabs(distance / closing * sideways / frameScale);
  if (!std::isfinite(m)) return std::pair{t.x, t.y};
  return std::pair{finiteOrZero(t.x + m * cosDeg(t.movrot)),
                   finiteOrZero(t.y + m * sinDeg(t.movrot))};
}

int Ship::setWeaponDamage(float v) {
  // Sets every gun in both groups; the next baseUpdate clamps the value.
  for (RefList<Gun>& group : gunGroup) group.forEach([&](Gun& gun) { gun.shotdamage = v; });
  return 1;
}

int Ship::setWeaponKnockback(float v) {
  for (RefList<Gun>& group : gunGroup) group.forEach([&](Gun& gun) { gun.shotknockback = v; });
  return 1;
}

int Ship::setWeaponRange(float v) {
  for (RefList<Gun>& group : gunGroup) group.forEach([&](Gun& gun) { gun.shotrange = v; });
  return 1;
}

int Ship::removeWeapon(const std::string& gunName) {
  const std::string bare = bareGunName(gunName);
  for (RefList<Gun>& group : gunGroup) {
    for (auto* node = group.firstLink(); node;) {
      // next is saved before the link is removed, and each match gets remove() first.
      auto* next = node->next;
      if (node->value->name == bare) {
        node->value->remove();
        group.removeLink(node);
      }
      node = next;
    }
  }
  return 1;
}

std::string Ship::gunBlips() {
  std::string blips;
  auto blip = [&](int state, int bx, int by) {
    // Each entry is "[blip]<state>[x]<x>[y]<y>", appended without separators.
    blips +=
        "[blip]" + std::to_string(state) + "[x]" + std::to_string(bx) + "[y]" + std::to_string(by);
  };
  for (int group = 0; group < 2; ++group) {
    for (auto* node = gunGroup[static_cast<std::size_t>(group)].firstLink(); node;
         node = node->next) {
      const Gun& gun = *node->value;
      // State 0 means the gun is still waiting, 1 means a ready primary and -1 means a ready
      // secondary.
      int state = gun.fireDelayLeft() > 0 ? 0 : (group == 0 ? 1 : -1);
      blip(state, gun.offsetx, gun.offsety);
    }
  }
  for (auto* node = abilityList.firstLink(); node; node = node->next) {
    Ability& ability = *node->value;
    if (ability.passive || ability.vars->get("doesnotcount") != 0) continue;
    // Passive abilities, ones marked "doesnotcount" and cooldowns under 500 ms get no blip.
    if (namedTimerMax(ability.timerList, "cooldown") < 500) continue;
    Component* source = nullptr;
    // The blip sits at the first component whose canonical ability name matches. With no such
    // component there is no blip.
    for (auto* comp = compList.firstLink(); comp && !source; comp = comp->next)
      if (canonicalAbilityName(comp->value->abilityName) == ability.name)
        source = comp->value.get();
    if (!source) continue;
    blip(namedTimerTime(ability.timerList, "cooldown") > 0 ? 0 : -1, source->getOffsetX(),
         source->getOffsetY());
  }
  return blips;
}

VANTREL_SCRIPT_FUNCTIONS(gunGroups) {
  script.function("fireGroup", &fireGroup);
  script.function("groupMaxRange", &groupMaxRange);
  script.function("groupMaxShotSpeed", &groupMaxShotSpeed);
  script.function("groupFireDelay", &groupFireDelay);
  script.function("groupDamageRate", &groupDamageRate);
}
