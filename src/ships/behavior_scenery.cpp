// Scenery and gadgets: asteroids and debris, reflectors, switches, warp
// portals, black holes, spinners and the king-of-the-hill beacon.
#include <cmath>

#include "base/approx_distance.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "script/named_timers.h"
#include "shell/frame_clock.h"
#include "shell/sound_player.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/gravity_well.h"

namespace {

void inert(BehaviorFrame& frame) {
  frame.vars.set("inert", 1);
  // Both flags are written every frame, so nothing else can keep them changed.
  frame.ship.iconable = 0;
}

void inertBuffered(BehaviorFrame& frame) {
  frame.vars.set("inert", 1);
  frame.ship.addDamageBuffer(64);
}

void inertSlowing(BehaviorFrame& frame) {
  frame.vars.set("inert", 1);
  Ship& ship = frame.ship;
  // Speed falls by 5 per frame without frame scaling: 12, 7, 2, then 0.
  ship.speed = ship.speed > 5 ? ship.speed - 5 : 0;
}

void stationary(BehaviorFrame& frame) {
  frame.vars.set("inert", 1);
  frame.ship.speed = 0;
  frame.ship.iconable = 0;
}

void switchBehavior(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  frame.vars.set("inert", 1);
  // Armour is refilled to the maximum every frame.
  if (ship.stat) ship.armour = ship.stat->armour;
  ship.speed = 0;
  // This is checked before the zeroing below. A new hit while active shows up next frame and
  // restarts the 3500 ms timer.
  if (ship.recent_damage >= 1) {
    frame.vars.set("active", 1);
    frame.control.resetTimer("activeTimer", 3500, 0);
  }
  if (frame.vars.get("active") == 1) {
    ship.recent_damage = 0;
    // When the timer ticks, the switch flashes and goes inactive, so the next hit reactivates it.
    if (namedTimerTick(frame.timers, "activeTimer", -1)) {
      ship.hitTween = 1;
      frame.vars.set("active", 0);
    }
  }
}

void warp(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  frame.vars.set("inert", 1);
  ship.speed = 0;
  // Its end releases the ships it carries; it drops nothing of its own.
  if (ship.armour <= 0) ship.noItemDrop();
  frame.vars.init("warptime", 1000);
  // The count drops 20 per frame without frame scaling, from 1000 to 0 in 50 frames; the 50th
  // frame passes on.
  float warptime = frame.vars.get("warptime") - 20;
  frame.vars.set("warptime", warptime);
  if (warptime > 0) return;
  ship.drop_points = 0;
  // Each carried ship takes damage equal to the armour the portal has lost. Without stats nothing
  // is lost.
  float lost = ship.stat ? ship.stat->armour - ship.armour : 0;
  ship.dropList.forEach([&](Ship& carried) { carried.damage(lost, 0, 0, 0, 0, 1, 1.0f); });
  // An invulnerable carrier would keep its armour topped up; the charge is
  // spent, so it opens now.
  ship.invulnerable = 0;
  ship.armour = 0;
  if (Ref<Sound> sound = loadSoundCached("game_warp.wav"))
    playSoundAt(sound, soundState().stageChannel, ship.x, ship.y, 1, 0);
}

void wellMaker(BehaviorFrame& frame, float direction) {
  Ship& ship = frame.ship;
  frame.vars.set("forcedir", direction);
  if (ship.spin == 0) ship.spin = 1.5f * randomSign();
  // forcedir is written every frame, but the well is made only on the first run.
  if (frame.vars.get("setwell") == 1) return;
  frame.vars.set("setwell", 1);
  auto well = makeRef<GravityWell>();
  well->init(toIntSaturating(ship.x), toIntSaturating(ship.y), 350, 3.75f,
             toIntSaturating(direction), -1);
}

void blackhole(BehaviorFrame& frame) {
  wellMaker(frame, -1);
}

void blackpeak(BehaviorFrame& frame) {
  wellMaker(frame, 1);
}

void spinner(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  ship.speed *= 0.9f;
  if (ship.spin == 0) ship.spin = 0.5f * randomSign();
  frame.ai.fireAIWeapons(&ship, 0, 0, 0);
}

void beacon(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  if (ship.spin == 0) ship.spin = randomSign();
  frame.vars.init("countdown", 5);
  frame.ai.getTarget(&ship, 500, 1500, -1, 1);
  slowToStop(ship);
  Gertrude* target = frame.target.get();
  // Only a player target counts.
  if (!target || target->behavior != "player") return;
  double distance = approxDistance(target->x - static_cast<double>(ship.x),
                                   target->y - static_cast<double>(ship.y));
  if (distance > groupMaxRange(&ship, 0)) return;
  fireGroup(&ship, 0, target->x, target->y, "");
  // The countdown advances only while a player is within reach. From 5 it shows 5, 4, 3, 2, 1 and
  // ends the beacon on the sixth tick; the spin reverses when 2 is shown.
  if (!frame.control.hasTimerTicked("kingofthehill", 1000)) return;
  int count = toIntSaturating(frame.vars.get("countdown"));
  if (count > 0) {
    if (count == 2) ship.spin = -ship.spin;
    aiCreateText(std::to_string(count), toIntSaturating(ship.x), toIntSaturating(ship.y - 40), 800);
    frame.vars.set("countdown", static_cast<float>(count - 1));
  } else {
    ship.armour = 0;
  }
}

}  // namespace

void addSceneryBehaviors(BehaviorTable& table) {
  table["inert"] = &inert;
  table["inert2"] = &inertBuffered;
  table["reflector"] = &inertBuffered;
  table["inert3"] = &inertSlowing;
  table["stationary"] = &stationary;
  table["switch"] = &switchBehavior;
  table["warp"] = &warp;
  table["blackhole"] = &blackhole;
  table["blackpeak"] = &blackpeak;
  table["spinner"] = &spinner;
  table["beacon"] = &beacon;
}
