// The bulwarks and the wraith. A bulwark is a slab of armour with a
// forward shotgun that answers every heavy blow by blinking away across the
// arena, leaving its summons where it stood; the mob bulwark is its
// rank-and-file cousin without the death show. The wraith hides under a cloak
// while its armour holds, then drops the cloak, fights in the open and leaves
// Illusory copies of itself behind each time it blinks; a copy fades when any
// wraith falls.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/game_random.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "shell/frame_clock.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/boss_behaviors.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/world_lists.h"

namespace {

// ---------------------------------------------------------------- bulwark

void bulwarkWith(BehaviorFrame& frame, bool boss) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  // 5. Death (a boss's show; the mob just goes).
  if (bossDown(ship)) {
    if (boss &&
        playBossDeath(frame, {"NEMISIS BULWARK CRUMBLED", 600, "shipexplode", "shipexplode_slow"}))
      destroyFactionOf(ship, "");
    return;
  }
  // 1. Its blink on a short leash, its shotgun straight ahead.
  vars.set("boss", boss ? 1 : 0);
  if (!boss) ship.dropList.clear();
  if (vars.get("init") == 0) {
    vars.set("setblink", 1);
    vars.set("init", 1);
    ship.abilitySetTimer("Blink", "cooldown", 3000);
    ship.abilitySetVar("Blink", "cost", 0);
    ship.gunGroup[0].forEach([](Gun& gun) {
      if (bareGunName(gun.name) == "shotgun bulwark") gun.fixed = 4;
    });
  }
  // 2. The search.
  ai.getTarget(&ship, 4000, 1500, -1, 1);
  if (!frame.target) {
    ai.face(&ship, "go", 0);
  } else {
    // 3. A heavy blow sends it away, its summons left where it stood.
    vars.init("summons", 5);
    if (ship.armour > 8 && ship.recent_damage >= 14) {
      int width = 0, height = 0;
      aiArenaSize(width, height);
      const int spanX = std::max(width - 600, 0), spanY = std::max(height - 600, 0);
      GameRandom& random = gameRandom();
      const int destX =
          pushedOutOfCentre(toIntSaturating(frame.target->x) + random.range(-spanX, spanX));
      const int destY =
          pushedOutOfCentre(toIntSaturating(frame.target->y) + random.range(-spanY, spanY));
      const int oldX = toIntSaturating(ship.x), oldY = toIntSaturating(ship.y);
      if (ship.activateAbility(destX, destY, "Blink", 0) != 0 && vars.get("summons") > 0) {
        ship.speed = 0;
        ship.gunGroup[1].forEach([&](Gun& gun) { gun.fire(oldX, oldY, 0); });
        vars.set("summons", vars.get("summons") - 1);
      }
    }
    ai.setGoalTo(&ship, "target");
    ai.face(&ship, "goal", 0);
    ai.fireAIWeapons(&ship, 0, 0, 0);
  }
  // 4. It shoulders through, or ploughs straight on.
  ai.setProximityAvoid(&ship, 256);
  if (std::abs(control.gox) > 10 || std::abs(control.goy) > 10) {
    ai.go(&ship, 1.0f);
  } else {
    ship.add_thrust(0, 1.0f, 0);
  }
}

void bossBulwark(BehaviorFrame& frame) {
  bulwarkWith(frame, true);
}

void mobBulwark(BehaviorFrame& frame) {
  bulwarkWith(frame, false);
}

// ---------------------------------------------------------------- wraith

// Copies a wraith may keep alive at once (a clear fight; the boss cap is far above).
constexpr int wraithCopies = 4;

bool isWraithCopy(Ship& ship) {
  return equalsIgnoringCase(ship.behavior, "boss_wraith") && ship.abilityHave("Illusory") > 0;
}

int liveWraithCopies(const Ship& wraith) {
  int count = 0;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* other = asShip(entity);
    if (other && !other->dead && other->armour > 0 && other->faction == wraith.faction &&
        isWraithCopy(*other))
      ++count;
  });
  return count;
}

// 6. A copy lives only as long as every wraith it mirrors.
void wraithCopyWatch(BehaviorFrame& frame) {
  Control& control = frame.control;
  if (frame.vars.get("mirrored") == 0) {
    frame.vars.set("mirrored", 1);
    simWorld().shipList.forEach([&](Entity& entity) {
      Ship* other = asShip(entity);
      if (other && other->placeholder && equalsIgnoringCase(other->name, "wraith"))
        control.targetList.addLast(other->placeholder);
    });
  }
  bool anyFallen = false;
  control.targetList.forEach([&](Gertrude& wraith) { anyFallen = anyFallen || wraith.dead; });
  if (anyFallen) frame.ship.armour = 0;
}

void bossWraith(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  const bool copy = ship.abilityHave("Illusory") > 0;
  if (bossDown(ship)) {
    if (!copy) playBossDeath(frame, {"WRAITH DISPELLED", 600, "shipexplode", "shipexplode_slow"});
    return;
  }
  if (copy) wraithCopyWatch(frame);
  // 1. The first frame tunes its blink and its cloak.
  goalDefaultsToPosition(frame);
  if (vars.get("phase") == 0) {
    vars.set("phase", 1);
    ship.abilitySetTimer("Blink", "cooldown", 1000);
    ship.abilitySetVar("Blink", "cost", 0);
    ship.abilitySetTimer("Cloak", "duration", 30000);
    ship.abilitySetTimer("Cloak", "cooldown", 0);
    ship.abilitySetVar("Cloak", "cost", 0);
  }
  // 2. Avoidance and the search; without a target it prowls.
  ai.setProximityAvoid(&ship, 256);
  ai.getTarget(&ship, 4000, 1500, -1, 1);
  if (!frame.target) {
    ai.holdingPattern(&ship);
    ai.face(&ship, "go", 0);
    ai.go(&ship, 1.0f);
    ship.add_thrust(0, 1.0f, 0);
    return;
  }
  // 3. Cloaked and circling while its armour holds; in the open after.
  control.goalx = toIntSaturating(frame.target->x);
  control.goaly = toIntSaturating(frame.target->y);
  ai.face(&ship, "target", 0);
  if (armourFraction(ship) >= 0.6f && !copy) {
    ai.holdingPattern(&ship);
    ai.go(&ship, 1.0f);
    ship.activateAbility(0, 0, "Cloak", 0);
  } else {
    if (vars.get("phase") == 1) {
      ship.abilitySetTimer("Cloak", "duration", 20);
      vars.set("phase", 2);
    }
    if (std::abs(control.gox) > 20 || std::abs(control.goy) > 20) {
      ai.go(&ship, 1.0f);
    } else if (ship.speed > 1) {
      ship.speed = finiteOrZero(ship.speed - simFrameMs() / 20);
    }
  }
  // 4. A blow sends it far off; in the open it leaves a copy where it stood.
  if (ship.recent_damage >= 6 && !copy && armourFraction(ship) >= 0.15f) {
    int width = 0, height = 0;
    aiArenaSize(width, height);
    GameRandom& random = gameRandom();
    double destX = frame.target->x + randomSign() * random.range(1000, 2000);
    double destY = frame.target->y + randomSign() * random.range(1000, 2000);
    if (width > 300) destX = std::clamp(destX, -(width - 300.0), width - 300.0);
    if (height > 300) destY = std::clamp(destY, -(height - 300.0), height - 300.0);
    const int oldX = toIntSaturating(ship.x), oldY = toIntSaturating(ship.y);
    if (ship.activateAbility(toIntSaturating(destX), toIntSaturating(destY), "Blink", 0) != 0) {
      ship.speed = 0;
      const int copies = liveWraithCopies(ship);
      if (vars.get("phase") == 2 && copies < wraithCopies && minionCapAllows(frame, copies))
        ai.fireAIWeapons(&ship, 1, oldX, oldY);
    }
  }
  // 5. It fires whenever it has a target.
  ai.fireAIWeapons(&ship, 0, 0, 0);
}

}  // namespace

void addBulwarkAndWraithBehaviors(BehaviorTable& table) {
  table["boss_bulwark"] = &bossBulwark;
  table["mob_bulwark"] = &mobBulwark;
  table["boss_wraith"] = &bossWraith;
}
