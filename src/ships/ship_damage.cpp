// A ship's damage model: the buffer, the shield, fortifications and critical
// hits from behind; repairs, overheat and EMP; death and the drops.
#include <algorithm>
#include <cmath>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "shell/camera.h"
#include "ships/ability.h"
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

double foldDegrees(double angle) {
  angle = std::fmod(angle, 360.0);
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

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
  int dx = random.range(-ship.wid / 2, ship.wid / 2);
  int dy = random.range(-ship.het / 2, ship.het / 2);
  Ref<Item> item = createItem(itemName, toIntSaturating(ship.x + dx), toIntSaturating(ship.y + dy));
  if (dx != 0 || dy != 0) item->movrot = static_cast<float>(atan2Deg(dy, dx));
}

}  // namespace

int Ship::damage(float amount, float theta, int skipFortify, int skipShields, int collision,
                 int flash, float crit) {
  // 1. The ship's own factor; pilots take less from collisions.
  double d = static_cast<double>(finiteOrZero(amount)) * damageMod;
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
  if (d <= damageBuffer && !skipShields) {
    shieldFlash();
    return 0;
  }
  // 4.1 Cowcatcher while ramming.
  if (afterburn) {
    if (Ability* cow = findAbility("Cowcatcher")) d *= cow->vars->get("DR");
  }
  // 4.2 A hit postpones the shield's refill.
  if (barrier > 0) namedTimerSetTime(timerList, "barrierTimer", 1500);
  // 4.3 The shield.
  if (!skipShields) {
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
  bool backstabReady = !(base && base->backstabbable) || !backstab || backstab->time <= 0;
  if (!skipFortify && backstabReady) {
    double f = fortified(theta, collision);
    if (f != 0) {
      if (f < 0) {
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
    if (d > 0.15) playEffectSoundAt("hit_misc.wav", x, y, 0.5);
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
  armour = std::clamp(armour + finiteOrZero(amount), 0.0f, stat ? stat->armour : 0.0f);
  return 1;
}

int Ship::repairBarrier(float amount) {
  float most = stat ? static_cast<float>(std::max(0, stat->barrier)) : 0.0f;
  barrier = std::clamp(barrier + finiteOrZero(amount), 0.0f, most);
  return 1;
}

int Ship::overheat(float ms) {
  Timer* heat = timerNamed(timerList, "overheat");
  double t = heat && heat->time > 0 ? heat->time : 0;
  double added = finiteOrZero(ms);
  if (int coolant = abilityHave("Coolant"); coolant > 0) added /= coolant + 1;
  int total = t + added > maxOverheatMs ? maxOverheatMs : toIntSaturating(t + added);
  namedTimerSetTime(timerList, "overheat", total);
  return 1;
}

int Ship::EMP(float ms) {
  float safe = finiteOrZero(ms);
  emp_resistance += safe;
  emp_timer = emp_timer * 0.5f + safe;
  overheat(safe);
  return 1;
}

int Ship::addDamageBuffer(float size) {
  activeDamageBuffer = 1;
  damageBuffer = std::max(damageBuffer, finiteOrZero(size));
  return 1;
}

int Ship::noItemDrop() {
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

void Ship::death() {
  Ref<Ship> keep(this);
  if (dropOnDeath) {
    const int material = base ? base->material : 0;
    const char* effectName = material == 1   ? "rockexplode"
                             : material == 2 ? "gib"
                             : material == 3 ? "shipexplode_vector"
                             : material == 4 ? "warpblast_small"
                                             : "shipexplode";
    Ref<Emitter> blast = spawnEmitter(effectName, 0);
    blast->x = x;
    blast->y = y;
    blast->num *= std::max(1, toIntSaturating(std::ceil(mass / 25)));
    blast->upload(0, 0, 0);
    dropItems(material == 3 ? 1 : 0);
    if (base && base->explodeSound) playEffectSoundAt(base->explodeSoundName, x, y, 1.0);
  }
  remove();
}
