#pragma once
// A projectile in flight. A gun fills a new shot with its numbers (damage,
// knockback, critical factor, speed and range) and `init` puts it into the
// world; each frame it may run its gun script's "shot_update", keeps under its
// speed cap, lives out its time (fading over its last `fadeTime` ms) and always
// faces where it flies. What a shot does to a ship it touches is the ships'
// contact rule (buffers, fortification, reflection); the shot only carries the
// numbers. Scripts see the shot being made or updated as "shot".

#include <string>

#include "base/object.h"
#include "script/var_array.h"
#include "sim/gertrude.h"
#include "sim/hosted_entity.h"

class Shot : public hostedEntity {
 public:
  Shot();
  ~Shot() override;

  // Class, ignore the owner, inherit the owner's velocity (a player's shots
  // only, unless `doppler`), join the shot list and the network with the
  // image from the effect graphics.
  void init(const std::string& gfx, int animated, int layer);
  // Life for travelling `range` pixels at the current speed: call after setting the speed.
  void setRange(float range);
  // 1 when the shot has a homing target.
  int hasTarget();
  // The shot belongs to nobody from now on.
  void clearOwner();

  void setClass() override;
  // Script hook, speed cap, life and fade, dependent death, facing.
  void update() override;
  // Removes the shot.
  void death() override;
  void remove() override;
  StageFacts stageFacts() const override;
  // The fade of the shot's last moments, known from the moment it is fired.
  bool netLookTrend(LookTrend& trend) const override;

  std::string name;
  Ref<Gertrude> owner;
  Ref<Gertrude> target;
  int scriptslot = 0;
  int skipLuaUpdate = 1;
  int lifetimer = 200;
  int lifetimerMax = 200;
  int durable = 0;
  int dependent = 0;
  float damage = 0;
  float knockback = 0;
  float crit = 1.0f;
  int maxSpeed = 1500;
  int lifetimerMod = 1;
  int skipFortify = 0;
  int skipShields = 0;
  int fadeTime = 300;
  std::string hit_gfx;
  std::string hit_sfx;
  int doppler = 0;
  Ref<VarArray> vars = makeRef<VarArray>();
  // The image and animation `init` was given (a split shot copies them).
  std::string imageFile;
  int imageAnimated = 0;
};

// A shot's age in milliseconds (lifetimerMax - lifetimer).
int shotAgeMs(const Shot& shot);
