// Abilities that move the ship or bend time: the blinks, the Kickstarter and
// the two time warps.
#include <algorithm>
#include <cmath>

#include "base/degrees.h"
#include "base/log.h"
#include "base/numbers.h"
#include "script/named_timers.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "ships/ability_kinds.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "sim/emitter.h"

namespace {

// Keeps a blink's destination inside the arena.
float clampToHalfExtent(float value, int half) {
  // A half extent of 0 or less leaves the value unchanged. Otherwise, for example, 1300 with a
  // half extent of 1000 becomes 1000.
  return half > 0 ? std::clamp(value, static_cast<float>(-half), static_cast<float>(half)) : value;
}

// "Blink" and "Blink2": a 150 ms jump to the aim point, unseen and
// untouchable; on arrival the rest of the ability chain fires from there.
class BlinkAbility : public GameAbility {
 public:
  int init(const std::string& abilityName, Ship* ship) override {
    Ability::init(abilityName, ship);
    // The 150 ms duration is set here. activate resets the timer again with -1 on each use.
    namedTimerReset(timerList, "duration", 150);
    namedTimerSetLoop(timerList, "duration", 0);
    if (name == "Blink") vars->set("cost", 1);
    if (name == "Blink2") vars->set("notify", 0);
    return 0;
  }

  int activate(Ship* ship, int x, int y) override {
    if (!ship || use(ship) == 0) return 0;
    float toX = static_cast<float>(x), toY = static_cast<float>(y);
    int halfWidth = 0, halfHeight = 0;
    // Without the arenaHalfSize hook both halves stay 0, so the destination is never clamped.
    if (abilityHooks().arenaHalfSize) abilityHooks().arenaHalfSize(halfWidth, halfHeight);
    // Each axis is compared with its clamped value to detect a target outside the arena. For
    // example, (1500, 200) with half extents 1000 × 800 becomes (1000, 200).
    if (clampToHalfExtent(toX, halfWidth) != toX || clampToHalfExtent(toY, halfHeight) != toY) {
      printLog(name + ": destination " + std::to_string(x) + ", " + std::to_string(y) +
               " lies outside the arena; jumping to its edge");
      toX = clampToHalfExtent(toX, halfWidth);
      toY = clampToHalfExtent(toY, halfHeight);
    }
    namedTimerReset(timerList, "duration", -1);
    abilitySound(*ship, "ability_blink_start.wav");
    // Physics, collisions and movement stay off for the whole jump; step turns them back on at
    // arrival.
    ship->ignorePhysics = ship->ignoreCollisions = ship->ignoreMovement = 1;
    // The start and the clamped target are stored in vars so that step can interpolate between
    // them every frame.
    vars->set("fromx", ship->x);
    vars->set("fromy", ship->y);
    vars->set("targetx", toX);
    vars->set("targety", toY);
    // The heading toward the target is in degrees. finiteOrZero turns a non-finite atan2 result
    // into 0.
    ship->movrot = static_cast<float>(finiteOrZero(
        atan2Deg(toY - static_cast<double>(ship->y), toX - static_cast<double>(ship->x))));
    flash(*ship);
    // Abilities are locked from the start of the jump.
    ship->abilityLocked = 1;
    return 1;
  }

 protected:
  void step(Ship& ship) override {
    if (!on) return;
    ship.alpha = 0;
    ship.weaponsLocked = 1;
    vars->set("cloaked", 1);
    const float fromX = vars->get("fromx"), fromY = vars->get("fromy");
    const float toX = vars->get("targetx"), toY = vars->get("targety");
    // f is 0.9 × (1 − the timer fraction), so with a fraction between 0 and 1 the ship covers at
    // most 90% of the way. The arrival snap covers the rest. A fraction of 0.5 gives f = 0.45.
    const float f = (1 - namedTimerFraction(timerList, "duration")) * 0.9f;
    ship.x = fromX + (toX - fromX) * f;
    ship.y = fromY + (toY - fromY) * f;
    // Until the timer rings, abilities are locked again each frame and the function returns.
    if (!namedTimerTick(timerList, "duration", -1)) {
      ship.abilityLocked = 1;
      return;
    }
    abilitySound(ship, "ability_blink_end.wav");
    // Snaps the ship exactly to the target, whatever the last f was.
    ship.x = toX;
    ship.y = toY;
    ship.alpha = 1;
    ship.ignorePhysics = ship.ignoreCollisions = ship.ignoreMovement = 0;
    Ref<Emitter> glow = spawnEmitter("shield", 0);
    glow->num = 0;
    glow->attach(&ship);
    glow->upload(0, 0, 1);
    // The chain goes on from the arrival point; this blink, still on, refuses.
    if (ship.controller)
      ship.activateAbility(ship.controller->aimx, ship.controller->aimy, "", layer);
    on = 0;
    // The jump's own overheat comes after the chain, or it would stop the
    // abilities waiting for the arrival.
    if (name == "Blink") ship.overheat(150);
    // A second flash marks the arrival point, as activate marked the start.
    flash(ship);
  }

 private:
  // The flash is only placed at the ship's position, not attached, so it stays where it appeared.
  static void flash(Ship& ship) {
    Ref<Emitter> blink = spawnEmitter("blink", 0);
    blink->x = ship.x;
    blink->y = ship.y;
    blink->upload(0, 0, 0);
  }
};

// "Kickstarter": each fresh press of the afterburner gives a 130 ms kick at throttle 6.
class KickstarterAbility : public GameAbility {
 public:
  int init(const std::string& abilityName, Ship* ship) override {
    Ability::init(abilityName, ship);
    namedTimerReset(timerList, "duration", 130);
    namedTimerSetLoop(timerList, "duration", 0);
    vars->set("keyhit", 0);
    return 0;
  }

  int activate(Ship* ship, int x, int y) override {
    // Only a call with x = 404 and y = -404 can trigger the kick; every other call returns 0.
    if (!ship || x != 404 || y != -404) return 0;
    // Any non-zero keyhit blocks a new kick and is set back to 2, so holding the input never
    // repeats the kick.
    if (vars->get("keyhit") != 0) {
      vars->set("keyhit", 2);  // still held
      return 0;
    }
    if (use(ship) == 0) return 0;
    namedTimerReset(timerList, "duration", 130);
    namedTimerSetLoop(timerList, "duration", 0);
    vars->set("keyhit", 2);
    Ref<Emitter> blast = spawnEmitter("shipexplode", 0);
    blast->attach(ship);
    blast->upload(0, 0, 0);
    Ref<Emitter> trail = spawnEmitter("shottrail", 0);
    trail->interval = 10;
    // One trail particle per 10 ms of the kick: 130 / 10 = 13.
    trail->num = namedTimerMax(timerList, "duration") / 10;
    trail->attach(ship);
    trail->upload(0, 0, 0);
    return 1;
  }

 protected:
  void step(Ship& ship) override {
    if (!on) return;
    // Thrust is added every frame until the timer rings; the frame it rings adds none.
    if (namedTimerTick(timerList, "duration", -1)) {
      on = 0;
      return;
    }
    ship.afterburn = 1;
    ship.add_thrust(0, 1.0f, 0);
  }
  void afterCooldown(bool cooling) override {
    const float keyhit = vars->get("keyhit");
    // A value of 2 (a press was seen) drops to 1, and any other value drops to 0. The kick re-arms
    // only after two calls with no activate between them, and while cooling keyhit stays at 1.
    vars->set("keyhit", keyhit == 2 ? 1 : 0);
    if (cooling) vars->set("keyhit", 1);
  }
};

// "Timewarp": while the input is held, time runs at 0.25 per Timewarp and
// overheat waits; at most 2000 ms of game time per use, the cooldown growing
// with the use.
class TimewarpAbility : public GameAbility {
 public:
  int activate(Ship* ship, int x, int y) override {
    if (!ship) return 0;
    // Any running ship overheat is added to delayedoverheat, and namedTimerDing is called on the
    // ship's overheat timer. step applies the banked amount when the warp ends.
    const int heat = namedTimerTime(ship->timerList, "overheat");
    if (heat > 0) {
      vars->set("delayedoverheat", vars->get("delayedoverheat") + static_cast<float>(heat));
      namedTimerDing(ship->timerList, "overheat");
    }
    if (use(ship) == 0) return 0;
    // Each accepted activation adds one frame's milliseconds to charge. For example, 60 frames at
    // 16 ms give 960.
    vars->set("charge", vars->get("charge") + static_cast<float>(simFrameMs()));
    namedTimerDing(timerList, "cooldown");
    return 1;
  }

 protected:
  void step(Ship& ship) override {
    const float charge = vars->get("charge");
    if (!(charge > 0)) return;
    // Ends the warp when on is 0 or charge exceeds 2000. The cooldown becomes 2500 + 0.7 × charge
    // + the banked overheat, so charge 1000 with 300 banked gives 3500 ms.
    if (!on || charge > 2000) {
      const float delayed = vars->get("delayedoverheat");
      namedTimerReset(timerList, "cooldown", toIntSaturating(2500 + 0.7 * charge + delayed));
      // Banked overheat of 500 or less is not applied to the ship; it only lengthens the cooldown.
      if (delayed > 500) ship.overheat(delayed);
      vars->set("charge", 0);
      vars->set("delayedoverheat", 0);
      abilitySound(ship, "ability_off.wav");
    }
    // on is cleared on every frame in which charge is positive.
    on = 0;
    // The time rate is 0.25 to the power of the Timewarp count (at least 1), so two give 0.0625.
    // It is also set on the frame the warp ends.
    frameTiming.timeRate =
        static_cast<float>(std::pow(0.25, std::max(1, ship.abilityHave("Timewarp"))));
    if (ship.status) ship.status->turnRate = 660;
  }
};

// "Timewarp2": for 2500 ms time runs at 0.5 per Timewarp2 and the ship turns faster.
class Timewarp2Ability : public GameAbility {
 public:
  int init(const std::string& abilityName, Ship* ship) override {
    Ability::init(abilityName, ship);
    namedTimerReset(timerList, "duration", 2500);
    namedTimerSetLoop(timerList, "duration", 0);
    return 0;
  }
  int activate(Ship* ship, int x, int y) override {
    if (!ship || use(ship) == 0) return 0;
    abilitySound(*ship, "ability_on.wav");
    namedTimerReset(timerList, "duration", -1);
    return 1;
  }

 protected:
  void step(Ship& ship) override {
    if (!on) return;
    // The time rate is 0.5 to the power of the Timewarp2 count (at least 1), so two give 0.25. It
    // is set every frame, including the frame the duration rings.
    frameTiming.timeRate =
        static_cast<float>(std::pow(0.5, std::max(1, ship.abilityHave("Timewarp2"))));
    if (ship.status) ship.status->turnRate = 960;
    if (namedTimerTick(timerList, "duration", -1)) {
      abilitySound(ship, "ability_off.wav");
      on = 0;
    }
  }
};

}  // namespace

// Names other than these five return null.
Ref<Ability> makeMovementAbility(const std::string& canonicalName) {
  if (canonicalName == "Blink" || canonicalName == "Blink2") return makeRef<BlinkAbility>();
  if (canonicalName == "Kickstarter") return makeRef<KickstarterAbility>();
  if (canonicalName == "Timewarp") return makeRef<TimewarpAbility>();
  if (canonicalName == "Timewarp2") return makeRef<Timewarp2Ability>();
  return nullptr;
}
