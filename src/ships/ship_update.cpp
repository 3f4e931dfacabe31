// A ship's frame: its update in the fixed order below, the presentation
// effects, turning and thrust.
#include <algorithm>
#include <cmath>

#include "base/degrees.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/named_timers.h"
#include "shell/camera.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "ships/ability.h"
#include "ships/chassis.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "ships/ship_hooks.h"
#include "sim/emitter.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"

namespace {

// The first timer of that name (null when there is none).
Timer* timerNamed(TimerList& list, const char* timerName) {
  // A straight walk from the list head that stops at the first name match, so a later timer with
  // the same name is never returned and never ticked through this helper.
  for (auto* node = list.firstLink(); node; node = node->next)
    if (node->value->name == timerName) return node->value.get();
  return nullptr;
}

// An effect attached to the ship and sent to every player.
Ref<Emitter> shipEffect(Ship& ship, const char* effectName, int num, int updateInPlace) {
  // The shown callers pass num 1 with updateInPlace 0 to start an effect, and num 0 with
  // updateInPlace 1 to end the same effect on the ship.
  Ref<Emitter> effect = spawnEmitter(effectName, 0);
  effect->num = num;
  effect->attach(&ship);
  effect->upload(0, 0, updateInPlace);
  return effect;
}

// Adds or removes only one turn, so the result lands in 0..360 only for inputs within one turn
// either side: 370 gives 10 and -30 gives 330, but 800 gives 440.
float wrapDegrees(float angle) {
  if (angle < 0) return angle + 360;
  if (angle >= 360) return angle - 360;
  return angle;
}

// fmod keeps the sign of its input, leaving -360..360; one correction then folds it into
// -180..180. For example, a target of 10 with rot 350 gives -340, which folds to 20, the short way
// round.
double foldDegrees(double angle) {
  angle = std::fmod(angle, 360.0);
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

// This frame's bonuses ended: a fresh record, or the same one emptied when
// nothing else holds it (nobody can tell the difference, and no allocation).
void startFreshBonuses(Ref<StatBonus>& status) {
  // A count of one means only this field holds the record, so emptying it in place is invisible.
  // Otherwise a fresh record is made, and whoever kept the old one keeps its values.
  if (!status || status->references() != 1) {
    status = makeRef<StatBonus>();
    return;
  }
  StatBonus& b = *status;
  // Every field of the record (a new field must be emptied here too).
  static_assert(sizeof(StatBonus) == sizeof(Object) + 15 * 4 + 4, "a StatBonus field is missing");
  b.armour = b.juice = b.turnRate = b.maxSpeed = b.thrust = b.strafe = b.barrier = 0;
  b.recycle = b.shotspeed = b.damage = b.range = b.crit = 0;
  b.juicecost = b.burst = b.shotdurable = 0;
}

}  // namespace

void Ship::publishToPlaceholder() {
  Gertrude& p = *placeholder;
  // The placeholder gathers juice use and overheat requests from elsewhere. Each is applied to the
  // ship and then zeroed so it counts once, and the ship's state is copied out afterwards. Juice
  // use is taken from barrier.
  barrier -= p.juiceUse;
  p.juiceUse = 0;
  if (p.overheat > 0) {
    overheat(static_cast<float>(p.overheat));
    p.overheat = 0;
  }
  // An idnum is handed out once, only while the placeholder still has 0.
  if (p.idnum == 0) p.idnum = getIDNUM();
  p.name = name;
  p.config = config;
  p.behavior = behavior;
  p.faction = faction;
  p.x = x;
  p.y = y;
  p.wid = wid;
  p.het = het;
  p.rot = rot;
  p.movrot = movrot;
  p.speed = speed;
  p.juice = juice;
  p.barrier = barrier;
  p.damageBuffer = damageBuffer;
  p.dead = dead;
  // The cloak state is read as the variable cloaked under an empty ability name, saturated into an
  // int.
  p.cloaked = toIntSaturating(abilityGetVar("", "cloaked"));
  p.ord = base ? base->ord : 0;
  // Forces queued on the placeholder move in order onto the ship's own force list, each unlinked
  // before it is added, until the placeholder's list is empty.
  while (Ref<Force> force = p.forceList.first()) {
    p.forceList.removeLink(p.forceList.firstLink());
    forceList.addLast(force);
  }
}

void Ship::shieldGlow() {
  if (!emitsEffects() || alpha <= 0) return;
  // Edge-triggered against damageBuffer_old, which update() refreshes only after this call. The
  // two glow emitters start on the frame the buffer appears, and shipEffect with num 0 ends them
  // on the frame it goes. Bio hulls swap the shield graphic for the shell look.
  if (damageBuffer > 0 && damageBuffer_old <= 0) {
    for (int i = 0; i < 2; ++i) {
      Ref<Emitter> glow = spawnEmitter("shield", 0);
      glow->onscreenOverride = 1;
      glow->num = -1;
      glow->interval = toIntSaturating(simMsPerFrame() / 2);
      if (base->bio) {
        glow->clearGFX();
        glow->addGFX("spikershell.png");
        glow->alpha = 1.0f;
        glow->scale = 1.0f;
        glow->trail = 4;
        glow->blend = "alpha";
      }
      glow->attach(this);
      glow->upload(0, 0, 0);
    }
  } else if (damageBuffer <= 0 && damageBuffer_old > 0) {
    shipEffect(*this, "shield", 0, 1);
  }
}

void Ship::runGunScripts() {
  // Every gun updates itself first; skipUpdate as left by that update decides whether its script
  // runs. The ship is registered as "ship" before each script call, so each script finds its
  // owner.
  for (RefList<Gun>& group : gunGroup) {
    group.forEach([&](Gun& gun) {
      gun.update();
      if (gun.skipUpdate) return;
      registerObject(this, "ship");
      gun.callScript("update");
    });
  }
}

void Ship::afterburnerTrail() {
  if (emitsEffects()) {
    if (afterburn && !afterburn_old) shipEffect(*this, "trail_afterburn", 1, 0);
    if (!afterburn && afterburn_old) shipEffect(*this, "trail_afterburn", 0, 1);
  }
  // afterburn_old takes the value used this frame, and afterburn is then read from the controller
  // (0 without one). That value is what the next frame's resolve_thrust sees.
  afterburn_old = afterburn;
  afterburn = controller ? controller->afterburn : 0;
}

void Ship::limitSpeed() {
  // h is half the top speed and v the top speed scaled by throttle. With maxSpeed 10, throttle 1
  // and speed 8: h is 5 and v is 10, so k = 0.4 × 3/5 = 0.24, and 0.24 × mass is pushed against
  // the motion. With no throttle, it applies only above 0.7v (7 here).
  double h = 0.5 * stat->maxSpeed;
  double v = stat->maxSpeed * std::max(1.0f, throttle);
  // A zero, negative or non-finite top speed leaves v - h not above 0, so nothing is applied.
  if (!(v - h > 0) || !std::isfinite(v)) return;
  double k = 0.4 * std::max(0.0, (speed - h) / (v - h));
  if (k > 0 && (throttle >= 1 || speed > 0.7 * v)) add_force(movrot + 180, finiteOrZero(k * mass));
}

void Ship::tickShieldAndTimers() {
  // While the overheat timer runs, barrier is held at 0 and refill is skipped. Otherwise, once
  // barrierTimer is absent or run out, barrier refills at 0.0015 of its maximum per millisecond:
  // about 667 ms from empty, or 2.4 per 16 ms frame for a 100 barrier.
  Timer* heat = timerNamed(timerList, "overheat");
  if (heat) heat->tick();
  if (heat && heat->time > 0) {
    barrier = 0;
  } else if (stat->barrier > 0) {
    Timer* refill = timerNamed(timerList, "barrierTimer");
    if (refill) refill->tick();
    if ((!refill || refill->time <= 0) && barrier < stat->barrier)
      repairBarrier(static_cast<float>(stat->barrier * 0.0015 * simFrameMs()));
  }
  // The backstab pause counts down only on hulls whose base is backstabbable.
  if (base && base->backstabbable) namedTimerTick(timerList, "backstab_delay", backstab_delay);
}

void Ship::update() {
  // Holds the ship alive through the steps below, since scripts and death may drop every other
  // reference mid-update.
  Ref<Ship> keep(this);  // scripts and deaths may drop the world's reference
  // 1. The placeholder: requests in, state out.
  if (placeholder) publishToPlaceholder();
  // 2. The net sprite's animation slot.
  if (netSprite) netSprite->SetInt(3, 0);
  // 3. Meters in range.
  armour = invulnerable ? stat->armour : std::clamp(armour, 0.0f, stat->armour);
  // The upper bound uses max(0, ...) because std::clamp needs high not below low, so a negative
  // stat barrier clamps to 0.
  barrier = std::clamp(barrier, 0.0f, static_cast<float>(std::max(0, stat->barrier)));
  // 4. Shield glow.
  shieldGlow();
  // 5. The damage buffer lasts only while renewed; locks clear.
  damageBuffer_old = damageBuffer;
  // The buffer is kept only if something set activeDamageBuffer since the last update. The flag is
  // cleared at once, so a buffer must be renewed every frame.
  if (!activeDamageBuffer) damageBuffer = 0;
  activeDamageBuffer = weaponsLocked = abilityLocked = 0;
  // 6. Abilities.
  abilityList.forEach([&](Ability& ability) { ability.update(this); });
  // A ship killed by an ability, or by a gun below, stops here and skips thrust, timers, the angle
  // wrap and the bonus reset.
  if (dead) return;
  // 7. Guns and their scripts.
  runGunScripts();
  if (dead) return;
  // 8. A dead target is forgotten.
  if (controller && controller->target && controller->target->dead) controller->target = nullptr;
  // 9. Thrust.
  resolve_thrust();
  // 10. Afterburner trail.
  afterburnerTrail();
  // 11. Speed limiter.
  limitSpeed();
  // 12. The frame's thrust requests start over.
  throttle_old = throttle;
  // The speed limiter already ran with this frame's throttle; zeroing it here makes add_thrust
  // calls before the next update start from nothing, aimed at the nose.
  throttle = 0;
  thrust_theta = rot;
  // 13-14. Overheat, shield refill, backstab pause.
  tickShieldAndTimers();
  // 15. Presentation.
  updateEffects();
  // 16. Angles in 0..360.
  rot = wrapDegrees(finiteOrZero(rot));
  // finiteOrZero turns a NaN or infinite angle into 0 before wrapping, so a bad value cannot
  // persist.
  movrot = wrapDegrees(finiteOrZero(movrot));
  // 17. Collision sound pause.
  if (collide_sfx_countdown > 0) collide_sfx_countdown -= toIntSaturating(simFrameMs());
  // 18. This frame's ability bonuses end.
  startFreshBonuses(status);
  // 19. Death.
  if (armour <= 0) death();
}

int Ship::updateEffects() {
  const double frameMs = simFrameMs();
  // 1. Hit flash, charge blink, EMP.
  if (hitTween != 0) {
    // The flash decays by 8 per second of its own size: at 16 ms it loses 12.8% each frame, and it
    // snaps to 0 below 0.05 in either sign.
    hitTween -= static_cast<float>(hitTween * 8 * frameMs / 1000);
    if (std::fabs(hitTween) < 0.05f) hitTween = 0;
  }
  for (RefList<Gun>& group : gunGroup) {
    for (auto* node = group.firstLink(); node; node = node->next) {
      // Each charging gun sets the flash: from 0.95 it re-pulses to 0.5 whenever the flash has
      // faded, from 0.6 to 0.3 on every blink change, and from 0.05 to 0.2 when the blink turns
      // on. A later gun overrides an earlier one.
      float charge = node->value->vars->get("charge");
      if (charge <= 0) continue;
      if (charge >= 0.95f && hitTween <= 0.05f)
        hitTween = 0.5f;
      else if (frameTiming.blinkChanged) {
        if (charge >= 0.6f)
          hitTween = 0.3f;
        else if (charge >= 0.05f && frameTiming.blinkOn)
          hitTween = 0.2f;
      }
    }
  }
  // EMP overrides any flash set above with -1.
  if (emp_timer > 0) hitTween = -1;
  // 2. EMP runs down (faster for heavy ships).
  if (emp_timer > 0) {
    emp_timer -= static_cast<float>(frameMs);
    // Hulls heavier than 100 lose 1.5 ms of EMP per millisecond.
    if (mass > 100) emp_timer -= static_cast<float>(0.5 * frameMs);
  }
  // 3. The damage number's time.
  if (recent_damage_timer > 0) recent_damage_timer -= static_cast<float>(frameMs);
  if (recent_damage_timer <= 0) recent_damage = 0;
  // 4-6. Damage number, caution marker, armour bar.
  showDamageNumber();
  showLabel();
  // 7. The pick-up counter.
  if (recent_points_timer > 0) recent_points_timer -= toIntSaturating(frameMs);
  // With the timer run out the counter is 0. In its last 4000 ms it drops by one each frame, down
  // to 0.
  if (recent_points_timer < 1)
    recent_points = 0;
  else if (recent_points_timer <= 4000)
    recent_points = std::max(0.0f, recent_points - 1);
  return 1;
}

namespace {
// The damage number's opacity: full, then fading over 150 ms to half its time.
float damageNumberAlpha(const Ship& ship) {
  // With a 2000 ms delay, half is 1000: alpha is 1 above 1150, 0.5 at 1075, and 0 from 1000 down.
  float half = ship.recent_damage_delay / 2.0f;
  if (ship.recent_damage_timer > half + 150) return 1.0f;
  return std::clamp((ship.recent_damage_timer - half) / 150.0f, 0.0f, 1.0f);
}
}  // namespace

void Ship::showDamageNumber() {
  if (!recent_damage_Sprite) return;
  Sprite& number = *recent_damage_Sprite;
  // Shown only while there is damage, and either the hull's stat armour is at least 10, or the
  // faction relation toward faction 1 is 1 and the base's ord is 0.
  bool shown =
      recent_damage > 0 &&
      (stat->armour >= 10 || (shipFactionRelation(faction, 1) == 1 && base && base->ord == 0));
  if (!shown) {
    number.alpha = 0;
    return;
  }
  // Rounded up, so 2.1 damage shows as -3.
  number.text = "-" + std::to_string(toIntSaturating(std::ceil(recent_damage)));
  number.setRGB(200, 0, 0);
  number.scale = 1.2f;
  number.alpha = damageNumberAlpha(*this);
  // Placed 1.3 times the smaller side (times scale, truncated) from the centre, 25 degrees back
  // from the hit angle, then centred by half the sprite's size.
  double reach = std::trunc(std::min(wid, het) * 1.3 * scale);
  double angle = recent_damage_theta - 25.0;
  number.x = finiteOrZero(x + cosDeg(angle) * reach - number.wid / 2.0);
  number.y = finiteOrZero(y + sinDeg(angle) * reach - number.het / 2.0);
}

void Ship::showLabel() {
  // A caution value of 1 makes a fresh label sprite and moves the value to 2. From then on the
  // label just follows the ship's centre, and no armour bar is drawn.
  if (controller && controller->vars && controller->vars->get("caution") == 1) {
    label = makeRef<Sprite>();
    label->enterWorld(simWorld().spriteList);
    label->initNetSprite("caution.png", 1, 1, 6);
    label->rot = -90;
    label->alpha = 0.5f;
    label->ignorePhysics = 1;
    controller->vars->set("caution", 2);
  }
  if (behavior == "player" || !label) return;
  if (controller && controller->vars && controller->vars->get("caution") == 2) {
    label->x = x;
    label->y = y;
    return;
  }
  if (invulnerable) return;
  // Four stars, rounded up: 30 of 100 armour gives 2, shown as "[**  ]". A zero stat armour gives
  // an empty bar.
  double fraction = stat->armour > 0 ? armour / stat->armour : 0;
  int stars = toIntSaturating(std::ceil(4 * fraction));
  std::string bar = "[";
  for (int i = 1; i <= 4; ++i) bar += i <= stars ? '*' : ' ';
  bar += "]";
  label->text = bar;
  label->setRGB(180, 180, 180);
  label->x = finiteOrZero(x - label->wid / 2.0);
  label->y = finiteOrZero(y + std::max(wid, het) * 0.8);
  // The bar borrows the damage number's opacity, so it shows only while the number does.
  label->alpha = recent_damage_Sprite ? recent_damage_Sprite->alpha : 0;
}

int Ship::turn(float angle, int mode, int rate) {
  if (emp_timer > 0) return 0;
  // A positive rate replaces the stat turn rate plus the status bonus. Fighters turn at a quarter
  // of that while afterburning.
  double r = rate > 0 ? rate : stat->turnRate + (status ? status->turnRate : 0);
  if (base && base->chassisClass == "fighter" && afterburn) r *= 0.25;
  double a = mode == 1 ? foldDegrees(angle - rot) : angle;
  if (!std::isfinite(a) || !std::isfinite(r)) return 0;
  // The step is degrees per second times the frame time, signed like a, and slowed within one
  // degree of the goal (never below 0.1). It never overshoots: at 180 deg/s and 16 ms the step is
  // 2.88, so a remaining 1.5 is taken exactly.
  double step = r * simFrameMs() / 1000 * ((a > 0) - (a < 0));
  if (std::fabs(a) <= 1) step *= std::clamp(std::fabs(a), 0.1, 1.0);
  rot = finiteOrZero(rot + (std::fabs(a) < std::fabs(step) ? a : step));
  return 1;
}

int Ship::add_thrust(float angle, float amount, int absolute) {
  if (!std::isfinite(angle) || !std::isfinite(amount)) return 0;
  if (!absolute) angle += rot;
  if (amount > 1) afterburn = 1;
  // Requests add as vectors: the current throttle along thrust_theta plus the new amount. The
  // direction becomes the sum's, but the throttle becomes the larger magnitude, so 1 at 0 degrees
  // plus 1 at 90 gives 45 degrees at throttle 1.
  double vx = cosDeg(thrust_theta) * throttle + cosDeg(angle) * amount;
  double vy = sinDeg(thrust_theta) * throttle + sinDeg(angle) * amount;
  thrust_theta = finiteOrZero(atan2Deg(vy, vx));
  throttle = std::max(throttle, amount);
  return 1;
}

int Ship::resolve_thrust() {
  // Nothing happens without a positive thrust stat, without a throttle, or while EMP runs.
  if (!(stat->thrust > 0) || !(throttle > 0) || emp_timer > 0) return 0;
  // 1. No afterburner while overheated.
  if (overheated()) afterburn = 0;
  // 2. The afterburner: a hard kick from a crawl, always forward.
  if (afterburn) {
    // The afterburner sets throttle to 5.5 at or below 30% of top speed and 1.85 above. An active
    // Kickstarter raises it to 6, and the push always points along the nose.
    throttle = speed <= 0.3 * stat->maxSpeed ? 5.5f : 1.85f;
    if (behavior == "player") {
      if (Camera* camera = currentCamera().get()) {
        // The player's camera is shaken only when still, by a random amount up to throttle/20 (at
        // most 0.275 for 5.5).
        if (camera->shake <= 0)
          camera->shake = std::max(camera->shake,
                                   static_cast<float>(gameRandom().uniform(0, 1)) * throttle / 20);
        camera->zoomtarget = -0.015f;
      }
    }
    activateAbility(404, -404, "Kickstarter", 0);
    if (abilityOn("Kickstarter")) throttle = 6;
    thrust_theta = rot;
  }
  // 3. Sideways and backwards thrust is scaled by the strafe factor.
  double f = std::max(static_cast<double>(stat->strafe), std::fabs(cosDeg(thrust_theta - rot)));
  // 4. Push while below the speed this throttle allows.
  double boost = std::max(1.0f, throttle);
  // The strafe factor is a floor on the cosine between thrust and nose, so forward thrust uses 1.
  // Force is added only while the speed component along the thrust is under the top speed times
  // that factor and the boost.
  if (speed * cosDeg(movrot - thrust_theta) < stat->maxSpeed * f * boost)
    add_force(thrust_theta, finiteOrZero(stat->thrust * mass * boost));
  return 1;
}

int Ship::loseTrail() {
  // Sends a trail emitter with num 0 and in-place update, the same end-of-effect upload shipEffect
  // makes.
  Ref<Emitter> trail = spawnEmitter("trail", 0);
  trail->num = 0;
  trail->attach(this);
  trail->upload(0, 0, 1);
  return 1;
}

int Ship::ignore(Gertrude* other) {
  // A null is ignored, and the same ship can be added more than once.
  if (other) ignoreList.addLast(Ref<Gertrude>(other));
  return 1;
}
