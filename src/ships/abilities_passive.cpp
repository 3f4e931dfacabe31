// The passive abilities with work of their own: "Tron" lays its trail gun,
// "PD" shoots down what comes close, "Sweet Rims" shows off, and the "Ankh"
// gives a ship its second life. The other passives are looked up by name
// where they act (shots, damage, overheat, points, death).
#include <array>

#include "base/approx_distance.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "script/var_array.h"
#include "ships/ability_kinds.h"
#include "ships/component.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/emitter.h"
#include "ui/messages.h"

namespace {

// "Tron": while the ship thrusts, its "tron" gun fires at the ship's own position.
class TronAbility : public GameAbility {
 public:
  int init(const std::string& abilityName, Ship* ship) override {
    Ability::init(abilityName, ship);
    if (Ref<Gun> gun = makeGun("tron.lua", "auto", 0, 0)) {
      if (ship) gun->owner = ship->placeholder;
      list.addLast(gun);
    }
    return 0;
  }

 protected:
  void step(Ship& ship) override {
    if (!(ship.throttle > 0)) return;
    list.forEach([&](Gun& gun) {
      if (!gun.owner) gun.owner = ship.placeholder;
      gun.update();
      gun.fire(toIntSaturating(ship.x), toIntSaturating(ship.y), 0);
    });
  }
};

// "PD": the secondary guns turn freely and the "Beam_PD" beams fire at the
// closest hostile ship within 400 px that no shield protects.
class PointDefenceAbility : public GameAbility {
 protected:
  void step(Ship& ship) override {
    ship.gunGroup[1].forEach([](Gun& gun) { gun.fixed = 3; });
    if (namedTimerTick(timerList, "peteytargetcheck", 500 + gameRandom().range(-100, 100)))
      ship.target_closest(400, -1, 0, 0, 1);
    if (!ship.controller || !ship.controller->target) return;
    const Gertrude& target = *ship.controller->target;
    const double d = approxDistance(target.x - static_cast<double>(ship.x),
                                    target.y - static_cast<double>(ship.y));
    if (d <= groupMaxRange(&ship, 1) && target.damageBuffer <= 0.5f)
      fireGroup(&ship, 1, 0, 0, "Beam_PD");
  }
};

// "Sweet Rims": a crackling trail and a quip, once.
class SweetRimsAbility : public GameAbility {
 protected:
  void step(Ship& ship) override {
    if (vars->get("init") != 0) return;
    Ref<Emitter> crackle = spawnEmitter("shotcrackle", 0);
    crackle->trail = 5;
    crackle->num = -1;
    crackle->attach(&ship);
    crackle->upload(0, 0, 0);
    static const std::array<const char*, 3> quips{"OSKEL: These rims are FABULOUS!!",
                                                  "OSKEL: Na-na nananana nyan na...",
                                                  "OSKEL: SWEET RIMS DUDE."};
    showDialogue(quips[static_cast<size_t>(gameRandom().range(1, 3) - 1)], "oskel", 30);
    vars->set("init", 1);
  }
};

}  // namespace

Ref<Ability> makePassiveAbility(const std::string& canonicalName) {
  if (canonicalName == "Tron") return makeRef<TronAbility>();
  if (canonicalName == "PD") return makeRef<PointDefenceAbility>();
  if (canonicalName == "Sweet Rims") return makeRef<SweetRimsAbility>();
  return nullptr;
}

bool reviveWithAnkh(Ship& ship) {
  if (ship.abilityHave("Ankh") == 0) return false;
  Ref<Ship> keep(&ship);
  // The ankh guns fire where the ship fell.
  ship.gunGroup[1].forEach([&](Gun& gun) {
    if (equalsIgnoringCase(bareGunName(gun.name), "ankh"))
      gun.fire(toIntSaturating(ship.x), toIntSaturating(ship.y), 1);
  });
  ship.repair(ship.stat ? ship.stat->armour : 0.0f);
  if (ship.controller) namedTimerReset(ship.controller->timerList, "gibshield_active", 9000);
  if (ship.behavior == "player") showMessage("Ankh broken!", 0);
  // The Ankh is spent: its component goes (the ability list is rebuilt
  // without it); an Ankh that no component gave is taken out directly.
  Component* spent = nullptr;
  for (auto* node = ship.compList.firstLink(); node && !spent; node = node->next)
    if (equalsIgnoringCase(node->value->abilityName, "Ankh")) spent = node->value.get();
  const int before = ship.abilityHave("Ankh");
  if (spent) {
    Ref<Component> hold(spent);
    ship.remove_comp(spent);
  }
  if (ship.abilityHave("Ankh") >= before) {
    for (auto* node = ship.abilityList.firstLink(); node; node = node->next) {
      if (node->value->name != "Ankh") continue;
      ship.abilityList.removeLink(node);
      break;
    }
  }
  return true;
}
