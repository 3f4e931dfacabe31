/*
 * Runs particle effects for this instance. An emitter is set up by an effect script through
 * loadScript or from a received message, and sits in the emitter list. Each frame, update counts
 * its timer down and calls emit, which takes every random value from particleRandom and adds one
 * particle to the particle layers. Attachment works by identity number: attach stores it, and the
 * receiver resolves it to a sprite whose rotation, scale and speed then shape the origin and
 * trails. upload turns the emitter into an EmitterMessage for remote players and for this
 * instance's own queue.
 */
#include "sim/emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/degrees.h"
#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "sim/effects.h"
#include "sim/entity.h"
#include "sim/gertrude.h"
#include "sim/hosted_entity.h"
#include "sim/sprite.h"

namespace {

// Particles appear only within this many pixels of the screen, unless the
// effect insists (`onscreenOverride`).
constexpr float onscreenMargin = 400;
// While the game lags, one-frame bursts are cut to this many emissions.
constexpr int lagBurstLimit = 10;
// Trails scale their particles by the followed sprite's speed over this one.
constexpr float trailReferenceSpeed = 200;
// Particles at or below this scale are never made.
constexpr float smallestParticleScale = 0.1f;

// A random whole number in -by..by. A spread may be any int (a peer sends
// it): the lowest int has no positive counterpart, so it reaches as far as
// the highest.
int randomSpread(int by) {
  int reach = by == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : by;
  return particleRandom().range(-reach, reach);
}

// A value plus a random real spread of +-spread (none when spread is 0).
float spread(float value, float by) {
  // A zero spread returns the value untouched without drawing from the generator, so which spreads
  // are zero changes the random sequence that later particles see. A non-finite sum becomes 0.
  return by != 0 ? finiteOrZero(value + particleRandom().uniform(-by, by)) : value;
}

// The colour of a rainbow trail: a hue wheel stepped by the emission count.
std::array<int, 3> rainbowColour(int step) {
  // The hue advances 12 degrees per step, so colours repeat every 30 emissions. Step 0 gives hue 0
  // and (0, 0, 255); step 5 gives hue 60 and (255, 0, 255).
  double hue = std::fmod(step * 12.0, 360.0);
  auto channel = [hue](double offset) {
    double h = std::fmod(hue + offset, 360.0);
    double level = h < 60 ? h / 60 : h < 180 ? 1 : h < 240 ? (240 - h) / 60 : 0;
    return static_cast<int>(level * 255);
  };
  return {channel(0), channel(240), channel(120)};
}

// The image folder of an emitter's particles.
std::string particleFolder(int gfxClass) {
  // Class 0 draws from the effect folder and class 1 from the ship folder; any other class gets no
  // folder prefix.
  if (gfxClass == 0) return dataDirectories.effectGfxDir;
  if (gfxClass == 1) return dataDirectories.shipGfxDir;
  return {};
}

}  // namespace

GameRandom& particleRandom() {
  static GameRandom generator;
  return generator;
}

std::uint64_t particleSeedOf(std::uint64_t battleSeed) {
  // A fixed XOR, so the particle seed differs from the battle seed yet is fixed by it.
  return battleSeed ^ 0x5DEECE66DA3B9F17ull;
}

Emitter::Emitter() = default;
Emitter::~Emitter() = default;

void Emitter::loadScript(const std::string& effectName) {
  // Colour and name are set before any check, so even an empty or rejected name leaves the emitter
  // white and carrying that name.
  RGB = {255, 255, 255};
  name = effectName;
  if (effectName.empty()) return;
  if (!isSafeFileName(effectName + ".lua")) {
    printLog("cannot load effect \"" + effectName + "\": not a plain file name");
    return;
  }
  scriptIndex& scripts = scriptTables().effectScripts;
  int slot = scripts.produce(effectName, dataDirectories.effectSourceDir + effectName + ".lua");
  // Registering the emitter as e comes before the init call, so init runs with this emitter
  // already registered.
  registerObject(this, "e");
  scripts.call(slot, "init");
}

void Emitter::update() {
  if (attachSprite && !attachSprite->onLayer()) {
    remove();
    return;
  }
  if (!active) return;
  interval_timer = toIntSaturating(interval_timer - simFrameMs());
  Ref<Emitter> keep(this);  // emit may take the emitter out of its list
  int emissions = 0;
  // Cleared here, so only a remove during this frame's emissions ends the loop.
  removed_ = false;
  // For example, interval 50 with intervalVar 10 resets the timer to 40..60 after each emission,
  // so at most one emission happens per frame. Interval 0 with num 20 keeps the timer at 0 and
  // emits all 20 in one frame (up to maxEmissionsPerFrame), until the last emit removes the
  // emitter. An emitter with num -1 emits only with a positive interval.
  while (interval_timer <= 0 && (interval > 0 || num > 0) && !removed_) {
    if (++emissions > maxEmissionsPerFrame) break;  // the rest of a huge burst waits a frame
    emit();
    long long next = static_cast<long long>(interval) + randomSpread(intervalVar);
    long long most = std::max(0LL, static_cast<long long>(interval) + intervalVar);
    interval_timer = static_cast<int>(std::clamp(next, 0LL, most));
  }
}

void Emitter::emit() {
  // While the game lags, endless emitters rest and large bursts shrink.
  if (frameTiming.lagFrames > 0 && !onscreenOverride) {
    // While lagging, an endless emitter returns before the counting below, so emittednum does not
    // advance either. A burst with interval under 1 and num 25 is cut to 10 permanently, not just
    // for this frame.
    if (num == -1) return;
    if (interval < 1 && num >= lagBurstLimit) num = lagBurstLimit;
  }

  double originX = x;
  double originY = y;
  if (attachSprite) {
    const Sprite& s = *attachSprite;
    double turn = s.rot + 90.0;
    // The offset (x, y) is turned by the sprite's rotation plus 90 degrees and then scaled. With
    // rot 0 and scale 1, an offset of (10, 0) lands at (s.x, s.y + 10).
    originX = s.x + (x * cosDeg(turn) - y * sinDeg(turn)) * s.scale;
    originY = s.y + (x * sinDeg(turn) + y * cosDeg(turn)) * s.scale;
    if (movrotX != 0 || movrotY != 0) {
      // When the emitter is both attached and aimed, the aim point moves to the origin itself.
      // With a nonzero posVar, the particles below then start on a ring and fly inward to it.
      movrotX = toIntSaturating(originX);
      movrotY = toIntSaturating(originY);
    }
  }

  // Off-screen emissions still count toward num and emittednum below; only the particle is
  // skipped.
  const bool shown =
      onscreenOverride || currentCamera()->onscreen(static_cast<float>(originX),
                                                    static_cast<float>(originY), onscreenMargin, 1);
  if (shown) {
    Particle p;
    ParticleLayers& particles = effects().particles;
    if (!gfxFileList.empty()) {
      // One image is picked at random for each particle; an empty list leaves p.image as
      // constructed.
      const std::string& file = gfxFileList[static_cast<std::size_t>(
          particleRandom().range(0, static_cast<int>(gfxFileList.size()) - 1))];
      p.image = particles.intern(particleFolder(gfxClass) + file);
    }
    // Two spreads are summed, so the offset reaches plus or minus twice posVar on each axis and
    // clusters near the origin: posVar 5 gives -10..10, most often 0.
    double px = originX + randomSpread(posVar) + randomSpread(posVar);
    double py = originY + randomSpread(posVar) + randomSpread(posVar);
    p.animated = static_cast<std::uint8_t>(animated != 0);
    p.frameoffset = static_cast<std::uint8_t>(particleRandom().range(0, 1));
    p.blend = particles.intern(blend);
    for (int i = 0; i < 3; ++i)
      p.RGB[i] = static_cast<std::uint8_t>(std::clamp(RGB[static_cast<std::size_t>(i)], 0, 255));
    p.flicker = static_cast<std::uint8_t>(std::clamp(flicker, 0, 255));
    p.distShade = static_cast<std::uint8_t>(distShade != 0);
    // The sum is taken in long long, so a large lifetimer plus its spread cannot overflow int. A
    // lifetimer of 0 or below passes through unchanged.
    long long life = static_cast<long long>(lifetimer) + randomSpread(lifetimerVar);
    // A spread that lands on 0 would make a particle live for ever.
    if (lifetimer > 0 && life <= 0) life = 1;
    p.lifetimer = static_cast<float>(life);
    p.spin = spread(spin, spinVar);
    float direction = spread(movrot, movrotVar);
    p.rot = spread(rot, rotVar);
    p.speed = spread(speed, speedVar);
    p.accel = spread(accel, accelVar);
    p.dist = spread(dist, distVar);
    p.distSpeed = spread(distSpeed, distSpeedVar);
    p.alpha = spread(alpha, alphaVar);
    p.alphaSpeed = spread(alphaSpeed, alphaSpeedVar);
    p.scaleSpeed = spread(scaleSpeed, scaleSpeedVar);
    p.scale = scale;
    // A negative scaleVar is not a spread. On blink-on frames the particle takes its magnitude as
    // scale, otherwise the base scale, so scale 1 with scaleVar -2 alternates between 1 and 2.
    if (scaleVar > 0)
      p.scale = spread(scale, scaleVar);
    else if (scaleVar < 0 && frameTiming.blinkOn)
      p.scale = -scaleVar;

    if (movrotX != 0 || movrotY != 0) {
      // Aimed: start on a circle of radius posVar, fly toward the aim point.
      if (posVar != 0) {
        int angle = particleRandom().range(0, 359);
        px = originX + cosDeg(angle) * posVar;
        py = originY + sinDeg(angle) * posVar;
      }
      // Aiming replaces the movrot heading with one from the particle's start toward (movrotX,
      // movrotY), which movrotVar then spreads. An aim point of exactly (0, 0) counts as no aim.
      direction = spread(static_cast<float>(atan2Deg(movrotY - py, movrotX - px)), movrotVar);
    }

    if (attachSprite && trail > 0) {
      const Sprite& s = *attachSprite;
      p.alpha = std::min(p.alpha, s.alpha);
      // The factor is the followed sprite's speed over 200, kept within 0.05..2: speed 100 gives
      // 0.5 and speed 1000 gives 2. The next line catches a NaN speed, which clamp lets through.
      float factor = std::clamp(s.speed / trailReferenceSpeed, 0.05f, 2.0f);
      if (!(factor >= 0.05f)) factor = 0.05f;
      // Trails 1 and 5 point particles along the sprite's heading and scale their speed and size
      // with the sprite's speed; trail 5 also colours them by emission count.
      if (trail == 1 || trail == 5) {
        p.rot = s.movrot;
        direction = s.movrot;
        p.speed *= factor;
        p.scale *= factor;
        if (trail == 5) {
          std::array<int, 3> colour = rainbowColour(emittednum);
          for (int i = 0; i < 3; ++i)
            p.RGB[i] = static_cast<std::uint8_t>(colour[static_cast<std::size_t>(i)]);
        }
      } else if (trail == 2) {
        // Trail 2 adds the sprite's velocity to the particle's and takes the heading and length of
        // the sum, so particles carry the sprite's motion.
        double vx = cosDeg(direction) * p.speed + cosDeg(s.movrot) * s.speed;
        double vy = sinDeg(direction) * p.speed + sinDeg(s.movrot) * s.speed;
        direction = static_cast<float>(atan2Deg(vy, vx));
        p.speed = finiteOrZero(std::sqrt(vx * vx + vy * vy));
        p.scale *= factor;
      } else if (trail == 3) {
        p.speed *= factor;
      }
    }
    p.x = finiteOrZero(px);
    p.y = finiteOrZero(py);
    p.directionX = static_cast<float>(cosDeg(direction));
    p.directionY = static_cast<float>(sinDeg(direction));
    // Particles at scale 0.1 or less are never added, and camera shake follows only a particle
    // that the layers accepted.
    if (p.scale > smallestParticleScale && particles.add(layer, p) && camshake > 0)
      currentCamera()->shudder(camshake, toIntSaturating(originX), toIntSaturating(originY));
  }

  // This also counts off-screen emissions that made no particle. A num of -1 never counts down; a
  // count reaching 0 removes the emitter.
  emittednum += 1;
  if (num >= 0) {
    num -= 1;
    if (num < 1) remove();
  }
}

void Emitter::clearGFX() {
  gfxFileList.clear();
}

void Emitter::addGFX(const std::string& file) {
  // Images beyond maxEmitterImages are dropped without notice.
  if (gfxFileList.size() < maxEmitterImages) gfxFileList.push_back(file);
}

void Emitter::setRGB(int r, int g, int b) {
  RGB = {r, g, b};
}

void Emitter::attach(hostedEntity* hosted) {
  if (!hosted || !hosted->netSprite) {
    printLog((hosted ? hosted->className() : std::string("nothing")) +
             " does not have a netsprite to attach " + name + " emitter to!");
    return;
  }
  // Only the identity number is stored; the sprite itself is looked up when a message carrying it
  // is received.
  attachIDNUM = hosted->netspriteIDNUM;
}

void Emitter::attachToPlaceholder(Gertrude* g) {
  if (g) attachIDNUM = g->idnum;
}

void Emitter::GFP(const std::string& text) {
  printLog(text);
}

void Emitter::remove() {
  // Marks the emitter removed even when it is unlisted, ending any update loop in progress;
  // listed_ makes the unlisting happen once.
  removed_ = true;
  attachSprite = nullptr;
  EffectsState& state = effects();
  if (listed_) {
    listed_ = false;
    state.emitterList.remove(this);
  }
}

void Emitter::upload(int toPlayer, int attachID, int updateInPlace) {
  if (attachID != 0) attachIDNUM = attachID;
  EmitterMessage message;
  // The emitter travels as its text form plus these fields. The receiver builds or updates its own
  // emitter from them, and uploading does not list this one.
  message.text = toString();
  message.x = toIntSaturating(x);
  message.y = toIntSaturating(y);
  message.attachIDNUM = attachIDNUM;
  message.num = num;
  message.interval = interval;
  message.layer = layer;
  message.onscreenOverride = onscreenOverride;
  message.active = active;
  message.camshake = camshake;
  message.name = name;
  message.updateInPlace = updateInPlace;
  EffectsState& state = effects();
  // Remote players get the message through the protocol callback when one is set. The local
  // player's copy is queued for receivePendingEmitterMessages, so toPlayer 0 reaches both.
  if (state.sendToRemotePlayers) state.sendToRemotePlayers(toPlayer, message);
  if (toPlayer == 0 || toPlayer == state.localPlayer)
    state.pendingMessages.push_back(std::move(message));
}

Ref<Emitter> spawnEmitter(const std::string& name, int keep) {
  auto emitter = makeRef<Emitter>();
  emitter->loadScript(name);
  // With any keep value other than 1, the emitter is returned unlisted and updateEmitters does not
  // step it until it is added.
  if (keep == 1) addToEmitterList(*emitter);
  return emitter;
}

void addToEmitterList(Emitter& emitter) {
  // listed_ keeps an emitter from entering the list twice.
  if (emitter.listed_) return;
  emitter.listed_ = true;
  effects().emitterList.addLast(Ref<Emitter>(&emitter));
}

VANTREL_SCRIPT_CLASS(Emitter, Object) {
  script.field("name", &Emitter::name);
  script.field("gfxClass", &Emitter::gfxClass);
  script.field("gfxFileList", &Emitter::gfxFileList);
  script.field("x", &Emitter::x);
  script.field("y", &Emitter::y);
  script.field("animated", &Emitter::animated);
  script.field("attachIDNUM", &Emitter::attachIDNUM);
  script.field("attachSprite", &Emitter::attachSprite);
  script.field("trail", &Emitter::trail);
  script.field("num", &Emitter::num);
  script.field("emittednum", &Emitter::emittednum);
  script.field("interval", &Emitter::interval);
  script.field("interval_timer", &Emitter::interval_timer);
  script.field("intervalVar", &Emitter::intervalVar);
  script.field("layer", &Emitter::layer);
  script.field("blend", &Emitter::blend);
  script.field("posVar", &Emitter::posVar);
  script.field("rot", &Emitter::rot);
  script.field("rotVar", &Emitter::rotVar);
  script.field("spin", &Emitter::spin);
  script.field("spinVar", &Emitter::spinVar);
  script.field("movrot", &Emitter::movrot);
  script.field("movrotVar", &Emitter::movrotVar);
  script.field("movrotX", &Emitter::movrotX);
  script.field("movrotY", &Emitter::movrotY);
  script.field("speed", &Emitter::speed);
  script.field("speedVar", &Emitter::speedVar);
  script.field("accel", &Emitter::accel);
  script.field("accelVar", &Emitter::accelVar);
  script.field("dist", &Emitter::dist);
  script.field("distVar", &Emitter::distVar);
  script.field("distSpeed", &Emitter::distSpeed);
  script.field("distSpeedVar", &Emitter::distSpeedVar);
  script.field("distShade", &Emitter::distShade);
  script.field("lifetimer", &Emitter::lifetimer);
  script.field("lifetimerVar", &Emitter::lifetimerVar);
  script.field("alpha", &Emitter::alpha);
  script.field("alphaVar", &Emitter::alphaVar);
  script.field("alphaSpeed", &Emitter::alphaSpeed);
  script.field("alphaSpeedVar", &Emitter::alphaSpeedVar);
  script.field("flicker", &Emitter::flicker);
  script.field("scale", &Emitter::scale);
  script.field("scaleVar", &Emitter::scaleVar);
  script.field("scaleSpeed", &Emitter::scaleSpeed);
  script.field("scaleSpeedVar", &Emitter::scaleSpeedVar);
  script.field("RGB", &Emitter::RGB);
  script.field("onscreenOverride", &Emitter::onscreenOverride);
  script.field("active", &Emitter::active);
  script.field("camshake", &Emitter::camshake);
  script.method("loadScript", &Emitter::loadScript);
  script.method("update", &Emitter::update);
  script.method("emit", &Emitter::emit);
  script.method("fromString", &Emitter::fromString);
  script.method("upload", &Emitter::upload);
  script.method("clearGFX", &Emitter::clearGFX);
  script.method("addGFX", &Emitter::addGFX);
  script.method("setRGB", &Emitter::setRGB);
  script.method("attach", &Emitter::attach);
  script.method("attachToPlaceholder", &Emitter::attachToPlaceholder);
  script.method("GFP", &Emitter::GFP);
  script.method("remove", &Emitter::remove);
}

VANTREL_SCRIPT_FUNCTIONS(effects) {
  script.function("spawnEmitter", &spawnEmitter);
}
