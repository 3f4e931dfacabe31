// Shields, the cloak and the spawn protection: abilities that keep a ship
// from harm for a while.
#include <algorithm>

#include "base/numbers.h"
#include "script/named_timers.h"
#include "shell/frame_timing.h"
#include "ships/ability_kinds.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "sim/emitter.h"

namespace {

// "Shield" (3000 ms, then 1000 ms overheat) and "Shield2" (9000 ms, then
// 3500 ms): a damage buffer of 64 and a full shield, longer for every shield
// ability of the ship.
class ShieldAbility : public GameAbility {
 public:
  int activate(Ship* ship, int x, int y) override {
    if (!ship || use(ship) == 0) return 0;
    abilitySound(*ship, "ability_on.wav");
    abilityText(*ship, "Shield active!");
    const int shields = countAbilities(*ship, "Shield", "Shield2");
    namedTimerReset(timerList, "duration", lengthMs() * std::max(1, shields));
    namedTimerSetLoop(timerList, "duration", 0);
    return 1;
  }

 protected:
  void step(Ship& ship) override {
    if (!on) return;
    ship.addDamageBuffer(64);
    ship.barrier = ship.stat ? static_cast<float>(std::max(0, ship.stat->barrier)) : 0.0f;
    if (namedTimerTick(timerList, "duration", -1)) {
      on = 0;
      abilitySound(ship, "ability_off.wav");
      ship.overheat(name == "Shield" ? 1000.0f : 3500.0f);
    }
  }

 private:
  int lengthMs() const { return name == "Shield" ? 3000 : 9000; }
};

// "Cloak": nearly invisible and untargetable for up to 30 s; after a 2.5 s
// grace, firing or a second press ends it. The shield drains meanwhile.
class CloakAbility : public GameAbility {
 public:
  int init(const std::string& abilityName, Ship* ship) override {
    Ability::init(abilityName, ship);
    namedTimerReset(timerList, "duration", 30000);
    namedTimerSetLoop(timerList, "duration", 0);
    return 0;
  }
  int activate(Ship* ship, int x, int y) override {
    if (on) vars->set("reactivate", 1);
    if (!ship || use(ship) == 0) return 0;
    namedTimerReset(timerList, "duration", -1);
    abilitySound(*ship, "ability_on.wav");
    ship->alpha = 0.15f;
    namedTimerReset(timerList, "grace", 2500);
    namedTimerSetLoop(timerList, "grace", 0);
    vars->set("reactivate", 0);
    return 1;
  }

 protected:
  void step(Ship& ship) override {
    if (!on) return;
    vars->set("cloaked", 1);
    namedTimerTick(timerList, "grace", -1);
    const bool graceOver = namedTimerTime(timerList, "grace") <= 0;
    const bool expired = namedTimerTick(timerList, "duration", -1) != 0;
    if ((graceOver && (recentlyFired(ship) || vars->get("reactivate") == 1)) || expired) {
      abilitySound(ship, "ability_off.wav");
      ship.alpha = 1;
      ship.overheat(1500);
      Ref<Emitter> trail = spawnEmitter("trail", 0);
      trail->alpha = 1;
      trail->attach(&ship);
      trail->upload(0, 0, 1);
      on = 0;
    }
    if (ship.barrier > 2) {
      const float most = ship.stat ? static_cast<float>(std::max(0, ship.stat->barrier)) : 0.0f;
      ship.barrier = std::clamp(ship.barrier - 0.25f, 0.0f, most);
    }
    vars->set("reactivate", 0);
  }

 private:
  static bool recentlyFired(Ship& ship) {
    for (RefList<Gun>& group : ship.gunGroup)
      for (auto* node = group.firstLink(); node; node = node->next)
        if (node->value->fireDelayLeft() > 0) return true;
    return false;
  }
};

// "Initshield": for 2000 ms after it is set up, a damage buffer of 30 and a blinking ship.
class InitshieldAbility : public GameAbility {
 protected:
  void step(Ship& ship) override {
    namedTimerAdd(timerList, "init", 2000, 0);
    namedTimerSetLoop(timerList, "init", 0);
    const int ranOut = namedTimerTick(timerList, "init", -1);
    if (namedTimerTime(timerList, "init") > 0) {
      ship.addDamageBuffer(30);
      ship.alpha = frameTiming.blinkOn ? 1 - namedTimerFraction(timerList, "init") / 1.2f : 1.0f;
    } else if (ranOut) {
      // Only on the frame it ends, so a cloak raised later keeps its own look.
      ship.alpha = 1;
    }
  }
};

}  // namespace

Ref<Ability> makeDefensiveAbility(const std::string& canonicalName) {
  if (canonicalName == "Shield" || canonicalName == "Shield2") return makeRef<ShieldAbility>();
  if (canonicalName == "Cloak") return makeRef<CloakAbility>();
  if (canonicalName == "Initshield") return makeRef<InitshieldAbility>();
  return nullptr;
}
