// The stage's operations for effects, shots, wells and warp-ins:
// createEmitter, createShot, getClosestShip, createText, createSprite,
// makeGravityWell, warpShip and warpThisShip.
#include <limits>

#include <fmt/format.h>

#include "base/log.h"
#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"
#include "ships/ship.h"
#include "sim/effect_sounds.h"
#include "sim/effects.h"
#include "sim/emitter.h"
#include "sim/gravity_well.h"
#include "sim/ship_parts.h"
#include "sim/shot.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"
#include "stage/level.h"
#include "stage/stage_hooks.h"

// The emitter is placed and bound as "emitter" for the calling script. It is not uploaded here.
Ref<Emitter> Level::createEmitter(const std::string& effectName, int x, int y) {
  Ref<Emitter> emitter = spawnEmitter(effectName, 0);
  emitter->x = static_cast<float>(x);
  emitter->y = static_cast<float>(y);
  registerObject(emitter.get(), "emitter");
  return emitter;
}

// Every number from the script passes through finiteOrZero, so NaN or infinite arguments become 0.
// The shot takes the level's name and is bound as "shot".
Ref<Shot> Level::createShot(const std::string& gfx, float x, float y, float rot, float speed,
                            float range, float damage) {
  Ref<Shot> shot = makeRef<Shot>();
  shot->name = name;
  shot->scriptslot = 0;
  shot->x = finiteOrZero(x);
  shot->y = finiteOrZero(y);
  shot->rot = shot->movrot = finiteOrZero(rot);
  shot->speed = finiteOrZero(speed);
  shot->setRange(finiteOrZero(range));
  shot->damage = finiteOrZero(damage);
  shot->init(gfx, 1, 5);
  registerObject(shot.get(), "shot");
  return shot;
}

// Delegates to findTarget with an empty list and a final argument of 1.
Ref<Gertrude> Level::getClosestShip(int x, int y, int faction, int relation, int range) {
  RefList<Object> none;
  return findTarget(x, y, faction, relation, range, none, 1);
}

Ref<Sprite> Level::createText(const std::string& text, int x, int y, int time) {
  return makeText(text, x, y, time);
}

// The sprite enters the world's sprite list before its position is set, and it is bound as
// "sprite" at the end.
Ref<Sprite> Level::createSprite(const std::string& gfx, int x, int y, int layer, int animated,
                                int gfxDir) {
  printLog("creating sprite: " + gfx);
  auto sprite = makeRef<Sprite>();
  sprite->initNetSprite(gfx, gfxDir, animated, layer);
  sprite->layer = layer;
  sprite->animated = animated;
  sprite->enterWorld(simWorld().spriteList);
  sprite->x = static_cast<float>(x);
  sprite->y = static_cast<float>(y);
  registerObject(sprite.get(), "sprite");
  return sprite;
}

// The well is initialised and then bound as "well" for the calling script.
Ref<GravityWell> Level::makeGravityWell(int x, int y, int range, float force, int direction,
                                        int lifetime) {
  auto well = makeRef<GravityWell>();
  well->init(x, y, range, force, direction, lifetime);
  registerObject(well.get(), "well");
  return well;
}

// Without a ship factory, or when it returns nothing, no ship is made and null is returned. The
// position is set before registering.
Ref<Entity> Level::warpShip(const std::string& chassis, const std::string& config, int x, int y,
                            int faction, const std::string& behavior, int time) {
  printLog(fmt::format("warping ship {} {} on faction {} with behavior {}", chassis, config,
                       faction, behavior));
  ShipParts& parts = shipParts();
  if (!parts.makeShip) {
    printLog("cannot warp in " + chassis + ": no ship factory");
    return nullptr;
  }
  Ref<Entity> ship = parts.makeShip(*this, chassis, config, faction, behavior);
  if (!ship) return nullptr;
  ship->x = static_cast<float>(x);
  ship->y = static_cast<float>(y);
  registerObject(ship.get(), "ship");
  // With no warp time, the ship is placed at once through placeShip when that hook exists, and no
  // carrier is made.
  if (time <= 0) {
    if (parts.placeShip) parts.placeShip(*this, *ship, x, y);
    return ship;
  }
  warpThisShip(ship.get(), x, y, time);
  registerObject(ship.get(), "ship");  // warpThisShip bound the carrier as "warp"
  return ship;
}

// Returns the carrier that holds the ship during the warp, or null when the ship was placed at
// once.
Ref<Entity> Level::warpThisShip(Entity* ship, int x, int y, int time) {
  if (!ship) return nullptr;
  ShipParts& parts = shipParts();
  // No time, or no carrier to hold the ship: it arrives at once.
  if (time <= 0 || !parts.makeWarpCarrier) {
    if (parts.placeShip) parts.placeShip(*this, *ship, x, y);
    return nullptr;
  }
  Ref<Entity> carrier = parts.makeWarpCarrier(*this, *ship, x, y, time);
  if (!carrier) {
    if (parts.placeShip) parts.placeShip(*this, *ship, x, y);
    return nullptr;
  }
  // The carrier stays invisible at alpha 0, and the ship is parked at 0,0 while the carrier holds
  // it.
  registerObject(carrier.get(), "warp");
  carrier->alpha = 0;
  ship->x = 0;
  ship->y = 0;

  // Rates are per frame and spread over the warp time. With 20 ms frames and time 1000, the image
  // gets scaleSpeed −0.02 and alphaSpeed 0.02, and the swirlies get 0.04 and −0.01.
  const float period = static_cast<float>(simMsPerFrame());
  const float span = static_cast<float>(time);
  // The effects outlast the charge by 300 ms (any script-given time).
  const int effectLife =
      time > std::numeric_limits<int>::max() - 300 ? std::numeric_limits<int>::max() : time + 300;
  auto effectAt = [&](const char* effectName) {
    Ref<Emitter> emitter = spawnEmitter(effectName, 0);
    emitter->x = static_cast<float>(x);
    emitter->y = static_cast<float>(y);
    return emitter;
  };
  // When chassisMaterial returns 3, only the ship image is shown: no swirlies, no sparklies and no
  // sound.
  const bool flourish = !(parts.chassisMaterial && parts.chassisMaterial(*ship) == 3);
  if (flourish) {
    Ref<Emitter> swirlies = effectAt("ship_warp_swirlies");
    swirlies->lifetimer = effectLife;
    swirlies->scaleSpeed = 2 * period / span;
    swirlies->alphaSpeed = -0.5f * period / span;
    swirlies->upload(0, 0, 0);
  }
  Ref<Emitter> image = effectAt("ship_warp");
  // When a chassis image is given, the emitter draws that image in place of its own graphics.
  std::string chassisImage = parts.chassisImage ? parts.chassisImage(*ship) : std::string();
  if (!chassisImage.empty()) {
    image->clearGFX();
    image->addGFX(chassisImage);
    image->gfxClass = 1;
  }
  image->rot = ship->rot;
  image->lifetimer = effectLife;
  image->scaleSpeed = -period / span;
  image->alphaSpeed = period / span;
  image->upload(0, 0, 0);
  if (flourish) {
    Ref<Emitter> sparklies = effectAt("warp_sparklies");
    sparklies->movrotX = x;
    sparklies->movrotY = y;
    sparklies->upload(0, 0, 0);
    // The ship's own behaviour: its placeholder learns it only at its first update.
    if (parts.shipBehavior && parts.shipBehavior(*ship) == "player")
      playEffectSound("game_warpcharge.wav", 1.0);
    else
      playEffectSoundAt("game_warpcharge.wav", x, y, 2.0);
  }
  return carrier;
}

namespace {

// Runs during static initialisation and installs the createText hook. The lambda returns true only
// so it can initialise a constant.
[[maybe_unused]] const bool textHookInstalled = [] {
  stageHooks().createText = [](const std::string& text, int x, int y, int time) -> Ref<Entity> {
    return makeText(text, x, y, time);
  };
  return true;
}();

// The stage's contact dispatcher hands a well's touches to the well itself.
[[maybe_unused]] const bool wellHookInstalled = [] {
  // The dynamic_cast makes entities that are not gravity wells do nothing.
  stageHooks().gravityWellContact = [](Entity& well, Entity& other) {
    if (auto* gravityWell = dynamic_cast<GravityWell*>(&well))
      gravityWellContact(*gravityWell, other);
  };
  return true;
}();

}  // namespace

// Exposes these methods to scripts under the same names.
VANTREL_SCRIPT_CLASS(Level, Object) {
  script.method("createEmitter", &Level::createEmitter);
  script.method("createShot", &Level::createShot);
  script.method("getClosestShip", &Level::getClosestShip);
  script.method("createText", &Level::createText);
  script.method("createSprite", &Level::createSprite);
  script.method("makeGravityWell", &Level::makeGravityWell);
  script.method("warpShip", &Level::warpShip);
  script.method("warpThisShip", &Level::warpThisShip);
}
