// The burst abilities: "EMP", "Pulsar" and "Noxious" strike everything
// around the ship at once, stunning and pushing ships away.
#include <cmath>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "script/var_array.h"
#include "ships/ability_kinds.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "ships/ship_hooks.h"
#include "sim/emitter.h"
#include "sim/item.h"
#include "sim/shot.h"
#include "sim/world_lists.h"

namespace {

// One class serves all three names. init and activate branch on the name, and it overrides no
// step, so the whole effect happens in activate.
class BurstAbility : public GameAbility {
 public:
  int init(const std::string& abilityName, Ship* ship) override {
    Ability::init(abilityName, ship);
    if (name == "EMP") {
      vars->set("range", 800);
      vars->set("overheat", 0);
      vars->set("stuntime", 4000);
      vars->set("bump", 2000);
    } else if (name == "Pulsar") {
      vars->set("range", 450);
      vars->set("overheat", 1750);
      vars->set("stuntime", 1000);
      vars->set("bump", 20000);
    } else {
      vars->set("range", 750);
      vars->set("stuntime", 1000);
      vars->set("bump", 3000);
    }
    return 0;
  }

  int activate(Ship* ship, int x, int y) override {
    // When use returns 0, the call returns 0 before any effect.
    if (!ship || use(ship) == 0) return 0;
    // Holds a counted reference to the ship until activate returns.
    Ref<Ship> keep(ship);
    // on is cleared at once, because there is no step that would clear it later.
    on = 0;
    printLog(name + " activate!");
    const bool pulsar = name == "Pulsar", emp = name == "EMP", noxious = name == "Noxious";
    const double range = vars->get("range");
    // The edge is tested with approxDistance and a strict less-than, so it is not an exact circle.
    auto within = [&](const Entity& e) {
      return approxDistance(e.x - static_cast<double>(ship->x),
                            e.y - static_cast<double>(ship->y)) < range;
    };
    // Gives the heading in degrees from the ship toward the entity, used to send shots and items
    // outward.
    auto awayFromShip = [&](const Entity& e) {
      return static_cast<float>(
          atan2Deg(e.y - static_cast<double>(ship->y), e.x - static_cast<double>(ship->x)));
    };
    // Shots: Pulsar turns them round and takes them over, EMP fizzles them.
    if (!noxious) {
      simWorld().shotList.forEach([&](Entity& entity) {
        auto* shot = dynamic_cast<Shot*>(&entity);
        if (!shot || !within(*shot)) return;
        if (emp) {
          // EMP only sets lifetimer to 100; the shot's heading and owner stay as they were.
          shot->lifetimer = 100;
          return;
        }
        shot->movrot = awayFromShip(*shot);
        // A reflected shot keeps its speed if that is above 400; otherwise its speed is raised to
        // 400.
        shot->speed = std::max(shot->speed, 400.0f);
        // Only a ship with the "player" behavior clears the shot's ignore list and target. For any
        // other ship the old entries stay, and the placeholder is appended after them.
        if (ship->behavior == "player") {
          shot->ignoreList.clear();
          shot->target = nullptr;
        }
        shot->owner = ship->placeholder;
        if (ship->placeholder) shot->ignoreList.addLast(ship->placeholder);
      });
    }
    // Ships that are not allied: stunned and pushed away.
    const float stun = vars->get("stuntime");
    const float push = vars->get("bump");
    simWorld().shipList.forEach([&](Entity& entity) {
      Ship* other = asShip(entity);
      if (!other || other == ship || other->dead || other->invulnerable) return;
      // Ships with relation value 1 are skipped; every other value counts as a target.
      if (shipFactionRelation(ship->faction, other->faction) == 1) return;
      // EMP and Noxious skip ships whose controller has a non-zero "inert" var; Pulsar hits those
      // ships too.
      if (!pulsar && other->controller && other->controller->vars &&
          other->controller->vars->get("inert") != 0)
        return;
      if (!within(*other)) return;
      // Stun time varies by up to 250 either way. For example, EMP's 4000 becomes roughly 3750 to
      // 4250.
      other->EMP(stun + static_cast<float>(gameRandom().range(-250, 250)));
      // The angle passed runs from the other ship toward the caster (ship minus other).
      other->bump(static_cast<float>(atan2Deg(ship->y - static_cast<double>(other->y),
                                              ship->x - static_cast<double>(other->x))),
                  push);
    });
    // Items: Pulsar throws them away, EMP makes them vanish soon.
    if (!noxious) {
      simWorld().itemList.forEach([&](Entity& entity) {
        auto* item = dynamic_cast<Item*>(&entity);
        if (!item || !within(*item)) return;
        if (emp) {
          // EMP gives items a lifetimer of 300. Pulsar turns them outward at a speed of at least
          // 400.
          item->lifetimer = 300;
        } else {
          item->movrot = awayFromShip(*item);
          item->speed = std::max(item->speed, 400.0f);
        }
      });
    }
    // The emitter starts at the ship's position. EMP tints it red and Noxious tints it green with
    // half speed and double lifetime; Pulsar keeps the defaults.
    Ref<Emitter> burst = spawnEmitter("emp_burst", 0);
    burst->x = ship->x;
    burst->y = ship->y;
    if (emp) burst->setRGB(255, 0, 0);
    if (noxious) {
      burst->setRGB(0, 255, 0);
      burst->speed *= 0.5f;
      burst->lifetimer *= 2;
    }
    burst->upload(0, 0, 0);
    // Overheat is applied after every effect, for all three kinds.
    ship->overheat(vars->get("overheat"));
    if (!noxious) abilitySound(*ship, "ability_pulsar.wav");
    return 1;
  }
};

}  // namespace

// Any other name returns null.
Ref<Ability> makeBurstAbility(const std::string& canonicalName) {
  if (canonicalName == "EMP" || canonicalName == "Pulsar" || canonicalName == "Noxious")
    return makeRef<BurstAbility>();
  return nullptr;
}
