// A ship's damage model: the buffer, the shield, fortifications and critical
// hits from behind; repairs, overheat and EMP; death and the drops.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "shell/camera.h"
#include "ships/ability.h"
#include "ships/ability_kinds.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "ships/ship_hooks.h"
#include "sim/effect_sounds.h"
#include "sim/emitter.h"
#include "sim/item.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"

namespace {

constexpr int maxOverheatMs = 8000;
// The longest paralysis one EMP can give.
constexpr float maxEmpMs = 60000;

// A number a script passed in: a non-finite one is refused with a log line.
bool usableNumber(float value, const char* operation) {
  if (std::isfinite(value)) return true;
  printLog(std::string("ship ") + operation + ": ignoring a value that is not a number");
  return false;
}

// `fmod` keeps the sign, so two corrections bring the result into [-180, 180]. Example: 350 gives
// -10, and -370 gives fmod -10, unchanged.
double foldDegrees(double angle) {
  angle = std::fmod(angle, 360.0);
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

// Names must match exactly, case included.
bool hasShapeBonus(const Ship& ship, const char* bonusName) {
  return std::find(ship.shapeBonusList.begin(), ship.shapeBonusList.end(), bonusName) !=
         ship.shapeBonusList.end();
}

Timer* timerNamed(TimerList& list, const char* timerName) {
  for (auto* node = list.firstLink(); node; node = node->next)
    if (node->value->name == timerName) return node->value.get();
  return nullptr;
}

// An item of the kind at a random point of the ship, moving away from it.
void dropItemAt(Ship& ship, const std::string& itemName) {
  GameRandom& random = gameRandom();
  // Offsets lie within half the width and half the height of the ship.
  int dx = random.range(-ship.wid / 2, ship.wid / 2);
  int dy = random.range(-ship.het / 2, ship.het / 2);
  Ref<Item> item = createItem(itemName, toIntSaturating(ship.x + dx), toIntSaturating(ship.y + dy));
  // The item moves along the angle from the centre to its spot, so it flies outward; an item at
  // the exact centre keeps its default direction.
  if (dx != 0 || dy != 0) item->movrot = static_cast<float>(atan2Deg(dy, dx));
}

}  // namespace

// Returns 1 only when armour went down. Example: amount 10, damageMod 1, a player collision gives
// 7.5. A barrier of 5 leaves 2.5 and drops to 0. A filled hull halves that to 1.25. A facing
// fortification with DR 1 leaves 0.25 for the armour.
int Ship::damage(float amount, float theta, int skipFortify, int skipShields, int collision,
                 int flash, float crit) {
  // 1. The ship's own factor; pilots take less from collisions.
  if (!usableNumber(amount, "damage")) return 0;
  theta = finiteOrZero(theta);
  // A non-finite damageMod becomes 0, which makes the hit harmless at step 2.
  double d = static_cast<double>(amount) * finiteOrZero(damageMod);
  if (collision && (behavior == "player" || behavior == "survivor")) d *= 0.75;
  // 2. Nothing to take.
  if (invulnerable || !(d > 0)) return 0;
  // 3. Absorbed by the buffer.
  auto shieldFlash = [&] {
    if (!emitsEffects()) return;
    Ref<Emitter> glow = spawnEmitter("shield", 0);
    glow->clearGFX();
    glow->addGFX("shield2.png");
    glow->speed = speed;
    glow->movrot = movrot;
    glow->num = 7;
    glow->lifetimer *= 2;
    glow->rot = collision ? theta : theta + 180;
    glow->attach(this);
    glow->upload(0, 0, 0);
  };
  // A hit no larger than the buffer is absorbed whole and the buffer is not spent. A larger hit
  // passes in full, with nothing subtracted. skipShields bypasses the buffer as well.
  if (d <= damageBuffer && !skipShields) {
    shieldFlash();
    return 0;
  }
  // 4.1 Cowcatcher while ramming.
  if (afterburn) {
    // The Cowcatcher's "DR" multiplies the damage rather than being subtracted from it.
    if (Ability* cow = findAbility("Cowcatcher")) d *= cow->vars->get("DR");
  }
  // 4.2 A hit postpones the shield's refill.
  if (barrier > 0) namedTimerSetTime(timerList, "barrierTimer", 1500);
  // 4.3 The shield.
  if (!skipShields) {
    // A barrier exactly equal to the hit takes the second branch: the barrier falls to 0 and so
    // does the damage.
    if (barrier > d) {
      barrier -= static_cast<float>(d);
      d = 0;
      playEffectSoundAt("hit_reflect.wav", x, y, 1.0);
      shieldFlash();
    } else if (barrier > 0) {
      printLog("barrier down!");
      Ref<Emitter> impact = spawnEmitter("impact", 0);
      impact->x = x;
      impact->y = y;
      impact->alpha = 0.75f;
      impact->scale = 1.5f;
      impact->upload(0, 0, 0);
      shieldFlash();
      d -= barrier;
      barrier = 0;
    }
  }
  // 4.4 A filled hull halves collisions.
  if (collision && hasShapeBonus(*this, "filled")) d *= 0.5;
  // 4.5 Fortifications and critical hits from behind.
  Timer* backstab = timerNamed(timerList, "backstab_delay");
  // Fortifications apply when the chassis is not backstabbable, or when no "backstab_delay" timer
  // runs. During that delay, neither DR nor crits apply.
  bool backstabReady = !(base && base->backstabbable) || !backstab || backstab->time <= 0;
  if (!skipFortify && backstabReady) {
    // A negative sum marks a critical. Multiplied by crit, it is subtracted, so it adds damage.
    // Example: f of -2 with crit 1.5 gives -3, turning a hit of 4 into 7.
    double f = fortified(theta, collision);
    if (f != 0) {
      if (f < 0) {
        // On a backstabbable chassis, each crit opens a window of backstab_delay ms (750 by
        // default) in which the following hits skip fortifications.
        namedTimerReset(timerList, "backstab_delay", backstab_delay);
        makeText("Crit!", toIntSaturating(x), toIntSaturating(y - 20), 1500);
        Ref<Emitter> impact = spawnEmitter("impact", 0);
        impact->x = x;
        impact->y = y;
        impact->upload(0, 0, 0);
        f *= finiteOrZero(crit);
        playEffectSoundAt("hit_crit.wav", x, y, 1.0);
      }
      d -= f;
    }
  }
  // 4.6 What reaches the armour.
  if (d > 0) {
    // Hits of 0.15 or less reach the armour silently.
    if (d > 0.15) playEffectSoundAt("hit_misc.wav", x, y, 0.5);
    // The damage accumulates, and each hit restarts the display timer at recent_damage_delay.
    recent_damage += static_cast<float>(d);
    recent_damage_timer = static_cast<float>(recent_damage_delay);
    recent_damage_theta = toIntSaturating(theta);
    armour -= static_cast<float>(d);
    if (flash) hitTween = 1.0f;
    if (behavior == "player") {
      if (Camera* camera = currentCamera().get())
        camera->shake =
            std::max(camera->shake, 0.5f + static_cast<float>(gameRandom().uniform(0, 1)) / 2);
    }
    return 1;
  }
  return 0;
}

// Collision flags select the hits a fortification counts. It adds its DR when the hit's travel
// direction differs by more than 180 - radius from its facing: rot, or the opposite for reverse.
// Example: rot 0, radius 60; theta 180 differs by 180 > 120 and counts; theta 90 differs by 90 and
// does not.
float Ship::fortified(float theta, int collision) {
  double sum = 0;
  for (auto* node = fortifyList.firstLink(); node; node = node->next) {
    const Fortification& f = *node->value;
    bool applies = (collision && f.collision) || (!collision && f.normal);
    if (!applies) continue;
    double facing = f.reverse ? rot + 180.0 : rot;
    if (std::fabs(foldDegrees(theta - facing)) > 180 - f.radius) sum += f.DR;
  }
  return finiteOrZero(sum);
}

int Ship::repair(float amount) {
  // Negative amounts lower armour, but never below 0; without stats, armour is pinned to 0.
  armour = std::clamp(armour + finiteOrZero(amount), 0.0f, stat ? stat->armour : 0.0f);
  return 1;
}

int Ship::repairBarrier(float amount) {
  // A negative maximum barrier counts as 0.
  float most = stat ? static_cast<float>(std::max(0, stat->barrier)) : 0.0f;
  barrier = std::clamp(barrier + finiteOrZero(amount), 0.0f, most);
  return 1;
}

int Ship::overheat(float ms) {
  if (!usableNumber(ms, "overheat")) return 0;
  Timer* heat = timerNamed(timerList, "overheat");
  // Time is added to what remains; an expired or missing timer starts from 0.
  double t = heat && heat->time > 0 ? heat->time : 0;
  double added = ms;
  // With n Coolant copies the added time is divided by n + 1: 3000 ms with two copies adds 1000.
  if (int coolant = abilityHave("Coolant"); coolant > 0) added /= coolant + 1;
  // The sum is capped at 8000; a negative ms can shorten the heat, but not below 0.
  int total = t + added > maxOverheatMs ? maxOverheatMs : toIntSaturating(std::max(0.0, t + added));
  namedTimerSetTime(timerList, "overheat", total);
  return 1;
}

int Ship::EMP(float ms) {
  if (!usableNumber(ms, "EMP")) return 0;
  // The duration is clamped to [0, 60000] and logged when changed.
  float safe = std::clamp(ms, 0.0f, maxEmpMs);
  if (safe != ms)
    printLog("ship EMP: " + std::to_string(ms) + " ms is out of range; using " +
             std::to_string(safe));
  emp_resistance = finiteOrZero(emp_resistance + safe);
  // Earlier paralysis counts half: two EMPs of 1000 in a row leave 1500. The same duration is also
  // added as overheat, reduced by Coolant.
  emp_timer = emp_timer * 0.5f + safe;
  overheat(safe);
  return 1;
}

int Ship::addDamageBuffer(float size) {
  activeDamageBuffer = 1;
  // The larger buffer wins; buffers never stack.
  damageBuffer = std::max(damageBuffer, finiteOrZero(size));
  return 1;
}

int Ship::noItemDrop() {
  // Only points stop dropping; items still drop.
  drop_points = 0;
  return 1;
}

int Ship::removeAbilities() {
  abilityList.clear();
  return 1;
}

int Ship::dropItems(int noPoints) {
  // 1. The chassis's own drops, and what the ship has collected.
  if (base) {
    // "point" entries are skipped here and handled in step 3.
    for (const std::string& itemName : base->dropItemList)
      if (!equalsIgnoringCase(itemName, "point")) dropItemAt(*this, itemName);
  }
  for (const std::string& itemName : carriedItemList) dropItemAt(*this, itemName);
  carriedItemList.clear();
  // 2. Points only when the ship drops them.
  if (noPoints || drop_points == 0) return 1;
  // 3. The chassis's points, multiplied by the stage.
  if (base) {
    for (const std::string& itemName : base->dropItemList) {
      if (!equalsIgnoringCase(itemName, "point")) continue;
      // Each "point" entry drops multiplier + 1 points, at most 100 per entry: a multiplier of 2
      // gives 3.
      int count = toIntSaturating(shipPointMultiplier() + 1);
      for (int i = 0; i < count && i < 100; ++i) dropItemAt(*this, "point");
    }
  }
  // 4. The points it carries, beyond those it started with.
  points -= startingPoints;
  int carried = toIntSaturating(std::min(points, 100.0f));
  for (int i = 0; i < carried; ++i) dropItemAt(*this, "point");
  return 1;
}

namespace {

// The death effects of a chassis material.
std::vector<const char*> deathEffects(int material, bool metal, bool player) {
  switch (material) {
    case 0: {
      // A player's metal death adds seven more rounds of three effects, 21 extra emitters in all.
      std::vector<const char*> effects{"shipexplode", "shipexplode_wide", "shipexplode_slow",
                                       "shipexplode_smoke"};
      if (metal) effects.push_back("shipexplode_metal");
      if (player)
        for (int round = 0; round < 7; ++round)
          effects.insert(effects.end(), {"shipexplode", "shipexplode_slow", "shipexplode_smoke"});
      return effects;
    }
    case 1:
      return {"rockexplode", "dustexplode", "dustexplode_slow"};
    case 2:
      return {"gib", "gib_slow"};
    case 3:
      return {"shipexplode_vector"};
    case 4:
      return {"warpblast_small"};
    default:
      return {"shipexplode"};
  }
}

// A ship of the dying ship's drop list comes out where it died.
void releaseDropShip(Ship& dying, Ship& drop) {
  GameRandom& random = gameRandom();
  if (drop.behavior == "player") {
    // Points and armour are saved before the reset and restored after it, so a player carried out
    // keeps them.
    float points = drop.points, armour = drop.armour;
    drop.x = dying.x;
    drop.y = dying.y;
    drop.reset(1);
    drop.points = points;
    drop.armour = armour;
    drop.movrot = 90;
  } else {
    // A non-zero stored x or y is taken as the offset from the dying ship; otherwise a random spot
    // within half its size is used.
    int dx = drop.x != 0 ? toIntSaturating(drop.x) : random.range(-dying.wid / 2, dying.wid / 2);
    int dy = drop.y != 0 ? toIntSaturating(drop.y) : random.range(-dying.het / 2, dying.het / 2);
    drop.reset(1);
    drop.x = finiteOrZero(dying.x + dx);
    drop.y = finiteOrZero(dying.y + dy);
    drop.movrot = static_cast<float>(atan2Deg(dy, dx));
    // Speed is at least 300, otherwise 2 to 2.5 times the drop's maxSpeed; its spin scales from
    // the dying ship's spin.
    drop.speed =
        std::max(300.0f, drop.stat->maxSpeed * (2 + static_cast<float>(random.uniform(0, 1)) / 2));
    drop.spin = (static_cast<float>(random.uniform(0, 1)) - 0.5f) * dying.spin * 2.5f;
  }
  drop.faction = dying.faction;
}

}  // namespace

void Ship::death() {
  // A ship dies once; a script calling this again finds nothing to do.
  if (dead) return;
  // The reference keeps the ship alive through the drop handling and `remove` below.
  Ref<Ship> keep(this);
  const int material = base ? base->material : 0;
  const bool player = behavior == "player";
  // 1. The Ankh's second life.
  if (reviveWithAnkh(*this)) return;
  if (dropOnDeath) {
    // 2.1 Death effects, bigger for heavier ships.
    const bool illusory = abilityHave("Illusory") > 0;
    std::vector<const char*> names = illusory
                                         ? std::vector<const char*>{"warpblast"}
                                         : deathEffects(material, base && base->ord == 0, player);
    // Effects scale with mass: mass 60 gives ceil(2.4) = 3, tripling each emitter's count.
    const int size = std::max(1, toIntSaturating(std::ceil(mass / 25)));
    for (const char* effectName : names) {
      Ref<Emitter> blast = spawnEmitter(effectName, 0);
      blast->x = x;
      blast->y = y;
      if (illusory) {
        blast->scale = 1.0f;
        blast->lifetimer = 400;
      }
      blast->num *= size;
      blast->upload(0, 0, 0);
    }
    // 2.2 Items.
    dropItems(material == 3 ? 1 : 0);
    // 2.3 The ships it carried, out together and ignoring each other.
    std::vector<Ref<Ship>> released;
    dropList.forEach([&](Ship& drop) {
      if (!drop.dead && &drop != this) released.push_back(Ref<Ship>(&drop));
    });
    dropList.clear();
    for (const Ref<Ship>& drop : released) releaseDropShip(*this, *drop);
    for (const Ref<Ship>& a : released)
      for (const Ref<Ship>& b : released)
        if (a != b && b->placeholder) a->ignore(b->placeholder.get());
  } else {
    // 3. A silent removal takes its drop ships with it.
    std::vector<Ref<Ship>> gone;
    dropList.forEach([&](Ship& drop) { gone.push_back(Ref<Ship>(&drop)); });
    dropList.clear();
    for (const Ref<Ship>& drop : gone) drop->remove();
  }
  // 4. The damage number floats away; the label goes.
  if (recent_damage_Sprite) {
    recent_damage_Sprite->lifetimer = 1100;
    recent_damage_Sprite->movrot = 270;
    recent_damage_Sprite->speed = 50;
  }
  if (label) {
    label->alpha = 0;
    label->text.clear();
  }
  if (dropOnDeath) {
    // 5. A metal hull's shock wave pushes its neighbours away.
    if (material == 0) {
      simWorld().shipList.forEach([&](Entity& other) {
        if (&other == this) return;
        double d =
            approxDistance(other.x - static_cast<double>(x), other.y - static_cast<double>(y));
        if (d > 350) return;
        double strength =
            std::clamp((1 - d / 350) * std::max(0.0f, finiteOrZero(mass)) * 200, 1000.0, 6000.0);
        other.bump(static_cast<float>(atan2Deg(y - static_cast<double>(other.y),
                                               x - static_cast<double>(other.x))),
                   static_cast<float>(strength));
      });
    }
    // 6. The sound.
    if (player)
      playEffectSoundAt(material == 3 ? "explode_vector1.wav" : "explode_player.wav", x, y, 1.0);
    else if (base && base->explodeSound && !base->explodeSoundName.empty())
      playEffectSoundAt(base->explodeSoundName, x, y, 1.0);
  }
  // 7. Gone.
  remove();
}
