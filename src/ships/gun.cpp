/*
 * Implements the trigger, aim and shot-making that every firing class shares. makeGun builds the
 * class object, loads the script under its bare lower-case name, runs "init", clamps the numbers
 * and resets. Each frame baseUpdate clears the per-frame flags, clamps the numbers again and
 * advances the burst, fire-delay and reload timers. fire asks canFire unless forced, works out the
 * muzzle, direction and aim point, then runs the script's "fire", which makes shots through
 * addShot. The three timers live in the gun's own timerList and are restarted in place, never
 * replaced.
 */
#include "ships/gun.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/degrees.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/named_timers.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "shell/sound_player.h"
#include "sim/emitter.h"
#include "sim/shot.h"
#include "sim/sprite.h"

namespace {

// The largest values a script may give a gun's numbers.
constexpr float maxShotSpeed = 20000;
constexpr float maxShotRange = 20000;
constexpr float maxShotDamage = 1e6f;
// Delays and heat share a limit of 600000 ms, which is ten minutes.
constexpr int maxDelayMs = 600000;
constexpr int maxBurst = 64;
constexpr int maxClip = 10000;

float saneFloat(float value, float low, float high) {
  // A value outside [low, high] is pinned to the nearer end; for example, a shotspeed of -5
  // becomes 0.
  return std::clamp(finiteOrZero(value), low, high);
}

Ref<Timer> makeGunTimer(TimerList& list, const char* timerName, int interval, int loop) {
  Ref<Timer> timer = namedTimerCreate(list, timerName, interval);
  timer->loop = loop;
  timer->reset();
  return timer;
}

void restart(Timer& timer, int interval) {
  // The interval is stored first so that the reset which follows uses it.
  timer.maxTime = interval;
  timer.reset();
}

}  // namespace

Gun::Gun() {
  fireDelayTimer_ = makeGunTimer(timerList, "fireDelay", 0, 0);
  reloadDelayTimer_ = makeGunTimer(timerList, "reloadDelay", 0, 0);
  // Only the burst timer loops. The intervals set here are the defaults; reset, called by makeGun
  // after "init", restarts all three with the script's numbers.
  burstDelayTimer_ = makeGunTimer(timerList, "burstDelay", burstDelay, 1);
}

Gun::~Gun() = default;

void Gun::sanitizeNumbers() {
  shotdamage = saneFloat(shotdamage, -maxShotDamage, maxShotDamage);
  shotknockback = saneFloat(shotknockback, -maxShotDamage, maxShotDamage);
  shotspeed = saneFloat(shotspeed, 0, maxShotSpeed);
  shotrange = saneFloat(shotrange, 0, maxShotRange);
  shotcritbonus = saneFloat(shotcritbonus, -1000, 1000);
  firecost = saneFloat(firecost, -1000, 1000);
  burstNum = std::clamp(burstNum, 1, maxBurst);
  clipNum = std::clamp(clipNum, 0, maxClip);
  fireDelay = std::clamp(fireDelay, 0, maxDelayMs);
  burstDelay = std::clamp(burstDelay, 1, maxDelayMs);
  reloadDelay = std::clamp(reloadDelay, 0, maxDelayMs);
  overheat = std::clamp(overheat, -maxDelayMs, maxDelayMs);
}

void Gun::callScript(const char* function) {
  // keep holds the gun while a script call may drop the owner's reference to it.
  Ref<Gun> keep(this);
  registerObject(this, "gun");
  scriptTables().gunScripts.call(scriptslot, function);
}

int Gun::fireDelayLeft() const {
  return fireDelayTimer_->time;
}

void Gun::setFireDelayLeft(int ms) {
  fireDelayTimer_->time = ms;
  // dinged is cleared only for a positive time; setting 0 leaves it as it was.
  if (ms > 0) fireDelayTimer_->dinged = 0;
}

void Gun::notice(const std::string& text) {
  if (!owner) return;
  makeText(text, toIntSaturating(owner->x), toIntSaturating(owner->y + 20), 1000);
}

void Gun::baseUpdate() {
  // 1. This frame starts.
  gunTimeMod = static_cast<float>(simFrameScale());
  // firing_start is 1 when the last frame did not fire. firing is then cleared, so fire must set
  // it again this frame.
  firing_start = firing == 0 ? 1 : 0;
  firing = 0;
  skipAIFire = 0;
  oldtarget = target;
  shotsThisFrame_ = 0;
  // Runs every frame because a script may change the numbers at any time.
  sanitizeNumbers();
  int ready = 0;
  // 2. The rest of a burst, or the fire delay.
  if (burst > 0) {
    // Read each frame, so a change the script makes to burstDelay applies to the next shot.
    burstDelayTimer_->maxTime = burstDelay;
    if (burstDelayTimer_->tick()) {
      // Burst shots are forced, so they skip canFire and spend no magazine round or cost there.
      // While a burst is owed, the fire delay does not tick.
      fire(burstX, burstY, 1);
      // If the magazine is empty, burst goes to 0 and then -1, which ends the burst. Otherwise,
      // with burstNum 3, burst counts 2, 1, 0 over two expiries.
      if (clipNum > 0 && clip <= 0) burst = 0;
      burst -= 1;
      if (burst > 0) restart(*burstDelayTimer_, burstDelay);
    }
  } else {
    ready = fireDelayTimer_->tick();
  }
  // 3. Reloading an empty magazine.
  if (clipNum > 0 && clip <= 0) {
    reloadDelayTimer_->maxTime = reloadDelay;
    if (reloadDelayTimer_->tick()) {
      notice(name + " reloaded!");
      clip = clipNum;
      ready = 1;
    }
  } else {
    // Otherwise the timer is parked at 0 with dinged set, so baseCanFire's reload test passes.
    reloadDelayTimer_->time = 0;
    reloadDelayTimer_->dinged = 1;
  }
  // 4. The ready notice.
  if (ready && readynotify && owner)
    sfx("ability_ready.wav", toIntSaturating(owner->x), toIntSaturating(owner->y), 1, 0);
  // notice itself does nothing without an owner, just as the sound above needs one.
  if (ready && readynotify) notice(name + " ready!");
}

int Gun::baseCanFire(int x, int y) {
  // 1. Enabled, loaded and past the fire delay.
  if (!enabled || reloadDelayTimer_->time > 0 || fireDelayTimer_->time > 0) return 0;
  // 2. A burst starts with this shot.
  if (burstNum > 1 && burst <= 0) {
    restart(*fireDelayTimer_, fireDelay);
    // burst holds the shots still owed; burstNum 3 leaves 2 for baseUpdate to fire.
    burst = burstNum - 1;
    restart(*burstDelayTimer_, burstDelay);
  }
  // 3. The magazine.
  if (clipNum > 0) {
    // clipNum 0 means no magazine. The shot that takes clip from 1 to 0 still fires, and it starts
    // the reload.
    clip -= 1;
    if (clip <= 0) {
      restart(*reloadDelayTimer_, reloadDelay);
      notice(name + " reloading...");
    }
  }
  // 4. The costs (a release gun pays when it lets go).
  if (gunClass != "release") useCost();
  return 1;
}

int Gun::fire(int x, int y, int force) {
  // 1. The trigger.
  if (force == 0 && !canFire(x, y)) return firing;
  if (!owner) return firing;
  Ref<Gun> keep(this);
  // 2. The next pull waits a whole delay.
  restart(*fireDelayTimer_, fireDelay);
  const Gertrude& ship = *owner;
  // 3. Straight at the aim point.
  double a = atan2Deg(y - static_cast<double>(ship.y), x - static_cast<double>(ship.x));
  // 4. The mount, and the lead for a player's own sideways motion.
  double r = ship.rot;
  // The mount offset is turned by the ship's rotation. At rot 0, dx is offsety and dy is offsetx,
  // so offsety points forward and offsetx points to the side.
  double dx = offsety * cosDeg(r) - offsetx * sinDeg(r);
  double dy = offsety * sinDeg(r) + offsetx * cosDeg(r);
  double correction = 0;
  if (ship.behavior == "player" && enabledoppler == 0 && shotspeed > 0) {
    double b = atan2Deg(y - (ship.y + dy), x - (ship.x + dx));
    // This is the angle whose tangent is the ship's speed across the aim line over the shot speed.
    // At speed 100 square to the aim with shotspeed 1000, it is about 5.7 degrees.
    correction = atan2Deg(sinDeg(b - ship.movrot) * ship.speed, shotspeed);
  }
  // 5. The direction by mount mode.
  switch (fixed) {
    case 2:
    case 4:
      firetheta = ship.rot;
      break;
    case 3:
      firetheta = static_cast<float>(a);
      break;
    case 5:
      firetheta = ship.rot + 13.0f * static_cast<float>((offsetx > 0) - (offsetx < 0));
      break;
    case 6:
      firetheta = ship.rot + 180.0f;
      break;
    default:
      break;
  }
  // Beam guns get no lead correction.
  if (gunClass != "beam") firetheta = finiteOrZero(firetheta + correction);
  // 6. The muzzle.
  firex = finiteOrZero(ship.x + dx);
  firey = finiteOrZero(ship.y + dy);
  firedist =
      finiteOrZero(std::hypot(x - static_cast<double>(firex), y - static_cast<double>(firey)));
  // 7. The point aimed at.
  if (fixed == 3) {
    firetarx = static_cast<float>(x);
    firetary = static_cast<float>(y);
  } else {
    // Outside mode 3, the target point lies along firetheta at the aim distance, capped by range.
    // With range 500 and an aim 800 away, it lies 500 out.
    double reach = std::min(static_cast<double>(shotrange), static_cast<double>(firedist));
    firetarx = finiteOrZero(firex + cosDeg(firetheta) * reach);
    firetary = finiteOrZero(firey + sinDeg(firetheta) * reach);
  }
  // 8. The script makes the shots.
  firing = 1;
  callScript("fire");
  return 1;
}

Ref<Shot> Gun::addShot(const std::string& gfx, float x, float y, float theta, int flag) {
  // shotsThisFrame_ is cleared in baseUpdate. The 101st call in a frame returns null, and
  // capLogged_ is never cleared, so the log appears once in the gun's life.
  if (++shotsThisFrame_ > maxShotsPerGunFrame) {
    if (!capLogged_)
      printLog("gun " + name + " made more than " + std::to_string(maxShotsPerGunFrame) +
               " shots in one frame; the rest were dropped");
    capLogged_ = true;
    return nullptr;
  }
  // Runs again because the script may change the numbers inside "fire" before it calls addShot.
  sanitizeNumbers();
  Ref<Shot> shot = makeRef<Shot>();
  shot->name = name;
  shot->scriptslot = scriptslot;
  shot->owner = owner;
  shot->x = finiteOrZero(x);
  shot->y = finiteOrZero(y);
  shot->rot = shot->movrot = finiteOrZero(theta);
  shot->speed = shotspeed;
  shot->setRange(shotrange);
  shot->damage = shotdamage;
  shot->knockback = shotknockback;
  shot->crit = shotcritbonus;
  if (shotdurable) shot->durable = 1;
  if (piercing) shot->skipFortify = shot->skipShields = 1;
  if (enabledoppler) shot->doppler = 1;
  shot->init(gfx, flag == 0 ? 1 : 0, shotlayer);
  if (piercing) {
    Ref<Emitter> crackle = spawnEmitter("shotcrackle", 0);
    crackle->num = -1;
    crackle->scale = 0.5f;
    crackle->attach(shot.get());
    crackle->upload(0, 0, 0);
  }
  registerObject(shot.get(), "shot");
  return shot;
}

// Puts each timer's looping back as the constructor set it, and restarts all three with the
// current intervals.
int Gun::reset() {
  firing = 0;
  clip = clipNum;
  burst = 0;
  fireDelayTimer_->loop = 0;
  restart(*fireDelayTimer_, fireDelay);
  reloadDelayTimer_->loop = 0;
  restart(*reloadDelayTimer_, reloadDelay);
  burstDelayTimer_->loop = 1;
  restart(*burstDelayTimer_, burstDelay);
  return 1;
}

int Gun::useCost() {
  if (!owner) return 0;
  // Only a positive firecost is charged; a negative cost passes the clamp but charges nothing.
  if (firecost > 0) {
    owner->juiceUse += firecost;
    owner->barrier -= firecost;
  }
  if (overheat > 0)
    owner->overheat = toIntSaturating(static_cast<double>(owner->overheat) + overheat);
  return 1;
}

int Gun::hasTimerTicked(const std::string& timerName, int ms) {
  return namedTimerTick(timerList, timerName, ms);
}

int Gun::hasTarget() {
  return target ? 1 : 0;
}

int Gun::hasNewTarget() {
  return target != oldtarget ? 1 : 0;
}

int Gun::clearTarget() {
  target = nullptr;
  return 1;
}

int Gun::sfx(const std::string& sound, int x, int y, float volume, int flag) {
  if (!shotChannel) shotChannel = makeRef<Channel>();
  // Plays one sound at a time. While the channel is busy, a new sound is dropped and 0 is
  // returned.
  if (shotChannel->isPlaying()) return 0;
  Ref<Sound> loaded = loadSoundCached(sound);
  if (!loaded) return 0;
  // A volume of 0 plays at full volume, 1.0.
  playSoundAt(loaded, shotChannel, x, y, volume == 0 ? 1.0 : volume, flag);
  return 1;
}

std::string bareGunName(const std::string& gunName) {
  std::string bare = gunName;
  // The cast to unsigned char keeps tolower defined for bytes above 127.
  std::transform(bare.begin(), bare.end(), bare.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (bare.size() > 4 && bare.compare(bare.size() - 4, 4, ".lua") == 0)
    bare.resize(bare.size() - 4);
  return bare;
}

Ref<Gun> makeGun(const std::string& gunName, const std::string& gunClass, int offx, int offy) {
  Ref<Gun> gun;
  // The class is checked first, so an unknown class returns null without any file lookup.
  if (gunClass == "auto")
    gun = makeRef<GunAuto>();
  else if (gunClass == "semi")
    gun = makeRef<GunSemi>();
  else if (gunClass == "release")
    gun = makeRef<GunRelease>();
  else if (gunClass == "beam")
    gun = makeRef<GunBeam>();
  else
    return nullptr;
  std::string bare = bareGunName(gunName);
  std::optional<std::string> path = dataPath(dataDirectories.gunSourceDir, bare + ".lua");
  if (!path) {
    printLog("cannot make gun \"" + gunName + "\": not a plain file name");
    return nullptr;
  }
  gun->name = bare;
  gun->gunClass = gunClass;
  gun->offsetx = offx;
  gun->offsety = offy;
  // produce is keyed by the bare name, and guns of that name share its slot.
  gun->scriptslot = scriptTables().gunScripts.produce(bare, *path);
  // The order matters: "init" sets the numbers, sanitizeNumbers clamps them, and reset fills the
  // magazine and starts the timers with those delays.
  gun->callScript("init");
  gun->sanitizeNumbers();
  gun->reset();
  return gun;
}
