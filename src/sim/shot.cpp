#include "sim/shot.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "sim/ship_parts.h"
#include "sim/world_lists.h"

namespace {
// The net sprite's image folder for shots: the effect graphics.
constexpr int effectGraphicsKind = 1;
}  // namespace

Shot::Shot() : hit_gfx(dataDirectories.effectGfxDir + "explode1.png") {}
Shot::~Shot() = default;

void Shot::setClass() {
  setClassName("shot");
}

void Shot::init(const std::string& gfx, int animated, int layer) {
  setClass();
  if (owner) {
    if (!ignoreList.contains(owner.get())) ignoreList.addLast(owner);
    if (owner->behavior != "player") doppler = 1;
    if (doppler == 0) addSpeed(owner->speed, owner->movrot);
  }
  minimap = 0;
  imageFile = gfx;
  imageAnimated = animated;
  enterWorld(simWorld().shotList);
  initNetSprite(gfx, effectGraphicsKind, animated, layer);
}

void Shot::setRange(float range) {
  // A speed of -1 would divide by zero: such a shot lives no time at all.
  double divisor = static_cast<double>(speed) + 1.0;
  int life = divisor == 0 ? 0 : toIntSaturating(range / divisor * 1000.0);
  lifetimerMax = lifetimer = life;
}

int Shot::hasTarget() {
  return target ? 1 : 0;
}

void Shot::clearOwner() {
  owner = nullptr;
}

void Shot::update() {
  Ref<Shot> keep(this);  // the script may remove the shot
  // 1. The gun script's own step.
  if (skipLuaUpdate == 0) {
    registerObject(this, "shot");
    scriptTables().gunScripts.call(scriptslot, "shot_update");
    if (!inWorld()) return;
  }
  // 2. A shot sped up past its cap keeps its range by living shorter.
  if (maxSpeed > 0 && speed > static_cast<float>(maxSpeed)) {
    lifetimerMod = std::max(lifetimerMod, toIntSaturating(speed / static_cast<double>(maxSpeed)));
    speed = static_cast<float>(maxSpeed);
  }
  // 3. Life.
  lifetimer = toIntSaturating(lifetimer - simFrameMs() * lifetimerMod);
  if (lifetimer < 0) {
    death();
    return;
  }
  // 4. Fade and shrink over the last part of the life.
  if (fadeTime > 0 && lifetimer < fadeTime) {
    fadeAlpha = std::min(1.0f, static_cast<float>(lifetimer) / static_cast<float>(fadeTime) * 1.5f);
    scale -= std::max(0.0f, static_cast<float>(simFrameMs() / fadeTime));
  }
  // 5. A dependent shot dies with its owner.
  if (dependent != 0 && owner && owner->dead != 0) {
    death();
    return;
  }
  // 6. Shots face where they fly.
  rot = movrot;
}

void Shot::death() {
  remove();
}

void Shot::remove() {
  hostedEntity::remove();
}

bool Shot::netLookTrend(LookTrend& trend) const {
  // Each frame the life drops by a whole number of ms (the frame's ms, times
  // lifetimerMod, rounded up), and in the fade the scale by frameMs/fadeTime
  // and the opacity follows 1.5 x life/fadeTime below 1 (see update).
  const double frame = simFrameMs();
  const double drop = std::ceil(frame * lifetimerMod);
  if (fadeTime <= 0 || frame <= 0 || !(drop > 0) || lifetimer < 0) return false;
  const double fade = fadeTime;
  const double framesPerSecond = 1000.0 / frame;
  const bool fading = lifetimer < fadeTime;
  trend.alpha = static_cast<float>(alpha * 1.5 * lifetimer / fade);
  trend.alphaRate = static_cast<float>(-alpha * 1.5 * drop / fade * framesPerSecond);
  trend.alphaCeiling = fading ? alpha : alpha * fadeAlpha;
  const double framesBeforeFade = fading ? 0.0 : std::floor((lifetimer - fade) / drop);
  trend.scale = static_cast<float>(scale + frame / fade * framesBeforeFade);
  trend.scaleRate = static_cast<float>(-1000.0 / fade);
  trend.scaleCeiling = scale;
  return true;
}

StageFacts Shot::stageFacts() const {
  StageFacts facts;
  facts.owner = owner.get();
  return facts;
}

int shotAgeMs(const Shot& shot) {
  return shot.lifetimerMax - shot.lifetimer;
}

namespace {
[[maybe_unused]] const bool shotAgeInstalled = [] {
  shipParts().shotAgeMs = [](Entity& e) {
    auto* shot = dynamic_cast<Shot*>(&e);
    return shot ? shotAgeMs(*shot) : 1 << 30;
  };
  return true;
}();
}  // namespace

VANTREL_SCRIPT_CLASS(Shot, hostedEntity) {
  script.field("name", &Shot::name);
  script.field("owner", &Shot::owner);
  script.field("target", &Shot::target);
  script.field("scriptslot", &Shot::scriptslot);
  script.field("skipLuaUpdate", &Shot::skipLuaUpdate);
  script.field("lifetimer", &Shot::lifetimer);
  script.field("lifetimerMax", &Shot::lifetimerMax);
  script.field("durable", &Shot::durable);
  script.field("dependent", &Shot::dependent);
  script.field("damage", &Shot::damage);
  script.field("knockback", &Shot::knockback);
  script.field("crit", &Shot::crit);
  script.field("maxSpeed", &Shot::maxSpeed);
  script.field("lifetimerMod", &Shot::lifetimerMod);
  script.field("skipFortify", &Shot::skipFortify);
  script.field("skipShields", &Shot::skipShields);
  script.field("fadeTime", &Shot::fadeTime);
  script.field("hit_gfx", &Shot::hit_gfx);
  script.field("hit_sfx", &Shot::hit_sfx);
  script.field("doppler", &Shot::doppler);
  script.field("vars", &Shot::vars);
  script.method("init", &Shot::init);
  script.method("setRange", &Shot::setRange);
  script.method("hasTarget", &Shot::hasTarget);
  script.method("clearOwner", &Shot::clearOwner);
}
