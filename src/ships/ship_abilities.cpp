// A ship's abilities by name, its points and pick-ups, and the target search.
#include <algorithm>
#include <cmath>

#include "base/approx_distance.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "script/named_timers.h"
#include "ships/ability.h"
#include "ships/ship.h"
#include "ships/ship_hooks.h"
#include "sim/effect_sounds.h"
#include "sim/item.h"
#include "sim/world_lists.h"

// Layers run from max(layer, 0) up to 4, one full pass over the list per layer, so lower layers
// fire first and a negative layer acts as 0. An empty name matches every ability. Example: layer 2
// tries the layers 2, 3 and 4 and skips the abilities on 0 and 1. The result is 1 when any
// activation returned non-zero.
int Ship::activateAbility(int aimX, int aimY, const std::string& abilityName, int layer) {
  int any = 0;
  for (int l = std::max(layer, 0); l <= 4; ++l) {
    abilityList.forEach([&](Ability& ability) {
      if (ability.layer != l || (!abilityName.empty() && ability.name != abilityName)) return;
      // The lock is tested before `activate`, so a locked ship never calls it and the result stays
      // 0.
      if (abilityLocked == 0 && ability.activate(this, aimX, aimY) != 0) any = 1;
    });
  }
  return any;
}

Ability* Ship::findAbility(const std::string& abilityName) {
  for (auto* node = abilityList.firstLink(); node; node = node->next)
    if (node->value->name == abilityName) return node->value.get();
  return nullptr;
}

// Copies are counted, not just found: two "Coolant" abilities give 2, which `overheat` uses as its
// divisor.
int Ship::abilityHave(const std::string& abilityName) {
  int count = 0;
  for (auto* node = abilityList.firstLink(); node; node = node->next)
    if (node->value->name == abilityName) ++count;
  return count;
}

// A passive ability counts as on without being switched on; one qualifying copy is enough.
int Ship::abilityOn(const std::string& abilityName) {
  for (auto* node = abilityList.firstLink(); node; node = node->next) {
    const Ability& ability = *node->value;
    if (ability.name == abilityName && (ability.on || ability.passive)) return 1;
  }
  return 0;
}

Ref<Ability> Ship::abilityGet(const std::string& abilityName) {
  return Ref<Ability>(findAbility(abilityName));
}

// An empty name resets the timer on every ability; the milliseconds saturate into an int.
int Ship::abilitySetTimer(const std::string& abilityName, const std::string& timerName, float ms) {
  abilityList.forEach([&](Ability& ability) {
    if (abilityName.empty() || ability.name == abilityName)
      namedTimerReset(ability.timerList, timerName, toIntSaturating(ms));
  });
  return 1;
}

int Ship::abilitySetVar(const std::string& abilityName, const std::string& var, float value) {
  abilityList.forEach([&](Ability& ability) {
    if (abilityName.empty() || ability.name == abilityName) ability.vars->set(var, value);
  });
  return 1;
}

// With an empty name the first non-zero value across all abilities wins, so a variable that is 0
// everywhere gives 0. With a name, the first matching ability answers, even with 0.
float Ship::abilityGetVar(const std::string& abilityName, const std::string& var) {
  for (auto* node = abilityList.firstLink(); node; node = node->next) {
    Ability& ability = *node->value;
    if (abilityName.empty()) {
      if (float value = ability.vars->get(var); value != 0) return value;
    } else if (ability.name == abilityName) {
      return ability.vars->get(var);
    }
  }
  return 0;
}

int Ship::GFP(const std::string& line) {
  printLog(line);
  return 1;
}

// A "Vampiric" ship turns points into repair and never banks them: 10 points repair 1 armour, and
// at full armour the points are lost.
int Ship::addPoints(float amount) {
  if (abilityHave("Vampiric") > 0) {
    if (armour < stat->armour) repair(0.1f * amount);
    return 1;
  }
  points += finiteOrZero(amount);
  return 1;
}

int Ship::attractItem(const std::string& itemName, int range) {
  if (dead) return 0;
  // Range 0 means 330.
  if (range == 0) range = 330;
  // The reference and the `dead` test inside the loop cover item effects run during the pass; once
  // the ship is dead, the remaining items are left alone.
  Ref<Ship> keep(this);
  simWorld().itemList.forEach([&](Entity& entity) {
    auto* item = dynamic_cast<Item*>(&entity);
    if (!item || dead || item->existtimer <= 100 || !equalsIgnoringCase(item->name, itemName))
      return;
    double d = approxDistance(item->x - static_cast<double>(x), item->y - static_cast<double>(y));
    // Items farther than 1.5 times the smaller side are pulled instead of taken. Example: wid 40
    // and het 20 give a pickup radius of 30.
    if (d > 1.5 * std::min(wid, het)) {
      item->pull(toIntSaturating(x), toIntSaturating(y), range, toIntSaturating(d));
      return;
    }
    if (item->name == "point") {
      addPoints(1);
      playEffectSoundAt("game_pointpickup.wav", item->x, item->y, 1.0);
    } else if (item->name == "heal") {
      repair(1);
    } else {
      // The item script finds this ship registered as "ship" before "shipContact" runs.
      registerObject(this, "ship");
      callItemScript(*item, "shipContact");
    }
    item->remove();
  });
  return 1;
}

int Ship::target_closest(int range, int relation, int atX, int atY, int includeCloaked) {
  if (!controller) return 0;
  // (0, 0) stands for the ship's own position.
  if (atX == 0 && atY == 0) {
    atX = toIntSaturating(x);
    atY = toIntSaturating(y);
  }
  RefList<Object> exclude;
  exclude.addLast(Ref<Object>(this));
  // The ship itself is excluded; when nothing qualifies, the target becomes null.
  controller->target = findTarget(atX, atY, faction, relation, range, exclude, includeCloaked);
  return 1;
}

Ref<Gertrude> findTarget(int x, int y, int faction, int relation, int range,
                         RefList<Object>& exclude, int includeCloaked) {
  Ship* best = nullptr;
  double bestDistance = 0;
  bool bestCloaked = false;
  for (auto* node = simWorld().shipList.firstLink(); node; node = node->next) {
    Entity& entity = *node->value;
    if (entity.kind() != EntityKind::ship) continue;
    // The cheap tests first: out of range, or no closer than the best so far
    // (which only a cloaked best lets through), says no before the lookups.
    double d = std::trunc(
        approxDistance(entity.x - static_cast<double>(x), entity.y - static_cast<double>(y)));
    // The negated test also rejects a NaN distance.
    if (!(d <= range)) continue;
    // While the best is cloaked, any later qualifying ship replaces it, even a farther one: a
    // cloaked ship at 100 then a visible one at 200 ends with the visible one.
    if (best && !bestCloaked && d >= bestDistance) continue;
    Ship* ship = asShip(entity);
    if (!ship || ship->dead || !ship->placeholder) continue;
    bool cloaked = ship->placeholder->cloaked != 0;
    if (cloaked && !includeCloaked) continue;
    if (relation != 2 && shipFactionRelation(faction, ship->faction) != relation) continue;
    // A ship whose controller has a non-zero "inert" variable is never a target.
    if (ship->controller && ship->controller->vars && ship->controller->vars->get("inert") != 0)
      continue;
    // The exclude list may hold either the ship or its placeholder; both are checked.
    if (exclude.contains(ship) || exclude.contains(ship->placeholder.get())) continue;
    if (!best || d < bestDistance || bestCloaked) {
      best = ship;
      bestDistance = d;
      bestCloaked = cloaked;
    }
  }
  return best ? best->placeholder : nullptr;
}
