#include "ships/weapon_contacts.h"

#include <cmath>
#include <set>
#include <string>

#include "base/degrees.h"
#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "shell/data_directories.h"
#include "ships/ability.h"
#include "ships/chassis.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "sim/effect_sounds.h"
#include "sim/emitter.h"
#include "sim/item.h"
#include "sim/shot.h"
#include "sim/sprite.h"

namespace {

// One time in five, a shield-bearing hull says so.
void maybeSayReflected(const Ship& ship, const Shot& shot) {
  if (!ship.emitsEffects() || gameRandom().range(1, 5) != 1) return;
  makeText("Reflected!", toIntSaturating(shot.x), toIntSaturating(shot.y), 1000);
}

// Whether the gun script of a shot's name exists (a stage-made shot has none).
bool gunScriptExists(const std::string& gunName) {
  static std::set<std::string> missing;
  std::string bare = bareGunName(gunName);
  std::optional<std::string> path = dataPath(dataDirectories.gunSourceDir, bare + ".lua");
  if (path && fileExists(*path)) return true;
  if (missing.insert(bare).second)
    printLog("cannot split shot \"" + gunName + "\": no gun script of that name");
  return false;
}

// "Prism": the shot splits into two, d degrees either side of its course.
void splitShot(Ship& ship, Shot& shot, float d) {
  if (gunScriptExists(shot.name)) {
    Ref<Gun> gun = makeGun(shot.name, "semi", 0, 0);
    if (gun) {
      gun->owner = ship.placeholder;
      if (Ref<Shot> copy = gun->addShot(shot.imageFile, shot.x, shot.y, shot.movrot - d,
                                        shot.imageAnimated ? 0 : 1)) {
        copy->ignoreList.clear();
        copy->ignoreList.addLast(ship.placeholder);
        copy->lifetimer = shot.lifetimer;
        copy->speed = shot.speed;
        copy->scale = shot.scale;
      }
    }
  }
  shot.movrot += d;
}

void bounceShot(Ship& ship, Shot& shot, float a) {
  Ref<Emitter> impact = spawnEmitter("impact", 0);
  impact->x = shot.x;
  impact->y = shot.y;
  impact->lifetimer = 400;
  impact->scale = 1.5f;
  impact->movrot = shot.movrot + 180;
  impact->movrotVar = 45;
  impact->num = 8;
  impact->upload(0, 0, 0);
  shot.movrot = shot.rot = a + 180;
  if (ship.emitsEffects() && !ship.base->bio && ship.alpha > 0) {
    Ref<Emitter> glow = spawnEmitter("shield", 0);
    glow->num = 3;
    glow->lifetimer = 100;
    glow->rot = a;
    glow->attach(&ship);
    glow->upload(0, 0, 0);
  }
}

}  // namespace

void shotMeetsShip(Ship& ship, Shot& shot) {
  if (ship.dead || !shot.inWorld()) return;
  Ref<Ship> keepShip(&ship);
  Ref<Shot> keepShot(&shot);
  const float a = static_cast<float>(
      atan2Deg(ship.y - static_cast<double>(shot.y), ship.x - static_cast<double>(shot.x)));
  const float fortification = ship.fortified(a, 0);
  // 1. A prism reflects.
  int reflect = ship.abilityOn("Prism");
  // 2. A strong buffer or fortification blocks whatever comes.
  bool blocked = ship.damageBuffer >= 30 || fortification >= 30;
  // 3. A buffer bigger than the shot (unless it skips shields) reflects it.
  if ((ship.damageBuffer > shot.damage && shot.skipShields == 0) || blocked) {
    reflect = 1;
    maybeSayReflected(ship, shot);
  }
  // 4. So does a fortification at least as strong as the shot.
  if (fortification >= shot.damage && shot.skipFortify == 0) {
    reflect = 1;
    maybeSayReflected(ship, shot);
  }
  // 5. A durable shot goes through unless blocked.
  if (shot.durable && !blocked) reflect = 0;
  // 6. A hit.
  if (reflect == 0) {
    if (ship.damage(shot.damage, a, shot.skipFortify, shot.skipShields, 0, 1, shot.crit) <= 0) {
      blocked = true;
      reflect = 1;
    }
    ship.bump(a + 180, shot.knockback);
    if (shot.owner && ship.placeholder) {
      ship.placeholder->nemesis_idnum = shot.owner->idnum;
      ship.placeholder->nemesis_behavior = shot.owner->behavior;
      ship.placeholder->nemesis = shot.owner->name;
    }
    if (ship.placeholder) shot.ignoreList.addLast(ship.placeholder);
    if (!blocked && !shot.durable) shot.death();
  }
  // 7. A durable shot is never reflected.
  if (shot.durable) reflect = 0;
  // 8. A reflection: the shot becomes the ship's.
  if (reflect == 1 && shot.inWorld()) {
    if (shot.lifetimer > 0) shot.lifetimer += 200;
    shot.clearIgnoreList();
    shot.target = nullptr;
    shot.owner = ship.placeholder;
    if (ship.placeholder) shot.ignoreList.addLast(ship.placeholder);
    if (ship.abilityOn("Prism"))
      splitShot(ship, shot, ship.abilityGetVar("Prism", "deflection"));
    else
      bounceShot(ship, shot, a);
    playEffectSoundAt("hit_reflect.wav", ship.x, ship.y, 0.5);
    if (ship.mass > 0) ship.addSpeed(finiteOrZero(shot.damage / ship.mass), a + 180);
  }
}

void itemMeetsShip(Ship& ship, Item& item) {
  if (ship.dead || !item.inWorld()) return;
  if (item.name != "point" && item.name != "life" && item.name != "abilitypoint") return;
  Ref<Item> keep(&item);
  // 1. Points show in the pick-up counter, and a point flown into scores
  // just as one reeled in does (a dying ship drops its points again, so it
  // is not carried as well).
  if (item.name == "point") {
    ship.recent_points += 1;
    ship.recent_points_timer = ship.recent_points_delay;
    ship.addPoints(1);
    playEffectSoundAt("game_pointpickup.wav", item.x, item.y, 1.0);
  }
  // 2. The ship carries what else it collected (dropped again when it dies).
  if (item.name == "abilitypoint") ship.carriedItemList.push_back(item.name);
  // 3. The item leaves the world.
  item.remove();
}
