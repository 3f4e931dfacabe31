/*
 * Sets up gravity wells, counts their lifetimes down and applies their effect in
 * gravityWellContact, which runs for each entity touching a well's box. Within range, shots get a
 * flat force and everything else gets gravityWellStrength, with the friendly-fire mark set; ships
 * also shed wave emitters on frames where blinkChanged is set. Anything nearer than warpradius is
 * moved to the warp point, flashing and sounding at both ends.
 */
#include "sim/gravity_well.h"

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "sim/effect_sounds.h"
#include "sim/emitter.h"
#include "sim/gertrude.h"
#include "sim/gravity_well_pull.h"
#include "sim/hosted_entity.h"
#include "sim/ship_parts.h"
#include "sim/world_lists.h"

namespace {

// Shots are marked as pulled (friendly fire suspended) only this young.
constexpr int youngShotMs = 300;

// A "blink" flash at a point, sent to every player.
void blinkAt(float x, float y) {
  Ref<Emitter> blink = spawnEmitter("blink", 0);
  blink->x = x;
  blink->y = y;
  blink->upload(0, 0, 0);
}

// A random offset of 10..25 pixels to either side.
int warpScatter() {
  // Size and sign are drawn apart, so the offset is never under 10 pixels either way.
  int offset = gameRandom().range(10, 25);
  return gameRandom().range(0, 1) ? offset : -offset;
}

void sendWaves(const GravityWell& well, Entity& ship, float angle, float strength) {
  Ref<Emitter> waves = spawnEmitter("gravitywaves", 0);
  // A 60-mass ship gets scale 1.
  waves->scale = ship.mass / 60.0f;
  if (well.direction == -1) waves->setRGB(255, 0, 180);
  ShipParts& parts = shipParts();
  // With a chassis image the waves take the ship's outline, scale and facing.
  std::string image = parts.chassisImage ? parts.chassisImage(ship) : std::string();
  if (!image.empty()) {
    waves->clearGFX();
    waves->addGFX(image);
    waves->gfxClass = 1;
    waves->scale = ship.scale * 0.8f;
    waves->rot = ship.rot;
    waves->rotVar = 0;
  }
  // Set after the branch, so the variation follows whichever scale won.
  waves->scaleVar = waves->scale * 0.25f;
  waves->movrot = angle;
  waves->speed = finiteOrZero(10.0 * strength);
  waves->attach(dynamic_cast<hostedEntity*>(&ship));
  waves->upload(0, 0, 0);
}

}  // namespace

ShipParts& shipParts() {
  static ShipParts parts;
  return parts;
}

void GravityWell::setClass() {
  setClassName("gravitywell");
}

void GravityWell::init(int wellX, int wellY, int wellRange, float wellForce, int wellDirection,
                       int lifetime) {
  setClass();
  mass = 6;
  // Contact returns early on these flags, so wells never move each other.
  ignorePhysics = 1;
  ignoreMovement = 1;
  x = static_cast<float>(wellX);
  y = static_cast<float>(wellY);
  setRange(static_cast<float>(wellRange));
  force = finiteOrZero(wellForce);
  direction = wellDirection;
  // -1 or below is permanent; 0 ends the well on its first update.
  lifetimer = lifetime;
  // The guard keeps a repeated init out of the list.
  if (!inWorld()) enterWorld(simWorld().gravityWellList);
}

void GravityWell::setRange(float r) {
  range = finiteOrZero(r);
  // Range 300 gives a 600 x 600 box.
  wid = het = toIntSaturating(2.0 * range);
}

void GravityWell::setWarp(int radius, int toX, int toY) {
  warpradius = radius;
  warpx = toX;
  warpy = toY;
}

void GravityWell::ignorePlaceholder(Gertrude* g) {
  if (g && !ignoreList.contains(g)) ignoreList.addLast(Ref<Gertrude>(g));
}

void GravityWell::update() {
  if (lifetimer <= -1) return;
  lifetimer -= toIntSaturating(simFrameMs());
  if (lifetimer <= 0) death();
}

void GravityWell::death() {
  remove();
}

void gravityWellContact(GravityWell& well, Entity& e) {
  if (e.ignorePhysics != 0 || e.ignoreMovement != 0) return;
  const int dx = toIntSaturating(static_cast<double>(e.x) - well.x);
  const int dy = toIntSaturating(static_cast<double>(e.y) - well.y);
  const double d = approxDistance(dx, dy);
  const float strength = gravityWellStrength(well.range, well.force, static_cast<float>(d));

  // The square box's corners reach past the range; entities there get no force but may still warp.
  if (d <= well.range) {
    // The offset's angle points outward, a push; direction -1 turns it into a pull.
    float angle = static_cast<float>(atan2Deg(dy, dx));
    if (well.direction == -1) angle += 180;
    if (e.kind() == EntityKind::shot) {
      // Distance plays no part: force 5 gives 15 anywhere in range.
      e.add_force(angle, finiteOrZero(3.0 * well.force));
      ShipParts& parts = shipParts();
      // Older shots, or any without the age hook, are moved but stay unmarked.
      if (parts.shotAgeMs && parts.shotAgeMs(e) < youngShotMs) e.beingAffectedByGravityWell = 1;
    } else {
      e.add_force(angle, strength);
      e.beingAffectedByGravityWell = 1;
    }
    if (e.kind() == EntityKind::ship && frameTiming.blinkChanged)
      sendWaves(well, e, angle, strength);
  }

  // Tested apart from the range check, so a warp happens whether or not a force was applied.
  if (d < well.warpradius) {
    blinkAt(e.x, e.y);
    playEffectSoundAt("ability_blink_start.wav", e.x, e.y, 1.0);
    e.x = static_cast<float>(well.warpx + warpScatter());
    e.y = static_cast<float>(well.warpy + warpScatter());
    playEffectSoundAt("ability_blink_end.wav", e.x, e.y, 1.0);
    blinkAt(e.x, e.y);
  }
}

VANTREL_SCRIPT_CLASS(GravityWell, Entity) {
  script.field("range", &GravityWell::range);
  script.field("force", &GravityWell::force);
  script.field("direction", &GravityWell::direction);
  script.field("warpradius", &GravityWell::warpradius);
  script.field("warpx", &GravityWell::warpx);
  script.field("warpy", &GravityWell::warpy);
  script.field("lifetimer", &GravityWell::lifetimer);
  script.method("init", &GravityWell::init);
  script.method("setRange", &GravityWell::setRange);
  script.method("setWarp", &GravityWell::setWarp);
  script.method("ignorePlaceholder", &GravityWell::ignorePlaceholder);
}
