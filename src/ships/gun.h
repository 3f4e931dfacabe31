#pragma once
// A ship's weapon. The game owns the trigger (fire delay, bursts, magazines
// and reloads, heat, charge, semi-automatic discipline), the muzzle and the
// aim, and the costs charged to the ship through its placeholder; the gun
// script (<name>.lua in the gun folder, one script shared by every gun of
// that name) sets the numbers in "init" and makes the shots in "fire",
// usually with `addShot`. Before each call the gun is bound as "gun".
//
// Four firing classes: `GunAuto` fires while held, `GunSemi` once per press,
// `GunRelease` charges while held and fires on release, `GunBeam` keeps
// replicated beam records that the stage traces every frame.
//
// Scripts are outside input: numbers they set are brought into sane ranges
// every frame, and one gun makes at most `maxShotsPerGunFrame` shots a frame.

#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "net/tg_net_object.h"
#include "platform/audio.h"
#include "script/timer.h"
#include "script/var_array.h"
#include "sim/gertrude.h"

class Shot;

// The most shots one gun makes in one frame; the rest are dropped (logged once per gun).
inline constexpr int maxShotsPerGunFrame = 100;

class Gun : public Object {
 public:
  Gun();
  ~Gun() override;

  // Once per frame (from the ship's update): the subclass's trigger bookkeeping.
  virtual void update() {}
  // The ship is going away.
  virtual void remove() {}
  // The common per-frame step: bursts, fire delay, reloads, the ready notice.
  virtual void baseUpdate();
  // Fires at (x, y); force skips the trigger checks. 1 when it fired (or had fired this frame).
  virtual int fire(int x, int y, int force);
  // The subclass's trigger logic on top of baseCanFire.
  virtual int canFire(int x, int y) { return 0; }
  // The common trigger test; takes a shot from the magazine and charges the costs.
  virtual int baseCanFire(int x, int y);
  // A new shot from the gun's numbers, bound as "shot"; null past the per-frame cap.
  virtual Ref<Shot> addShot(const std::string& gfx, float x, float y, float theta, int flag);
  // Not firing, magazine full, no burst, the three timers restarted.
  virtual int reset();
  // Charges the owner the shot's shield energy and overheat.
  virtual int useCost();
  // Ticks the gun timer (made when missing) with this interval; 1 on the frame it runs out.
  virtual int hasTimerTicked(const std::string& timerName, int ms);
  virtual int hasTarget();
  virtual int hasNewTarget();
  virtual int clearTarget();
  // Plays the sound at (x, y) on the gun's own channel unless it still plays.
  virtual int sfx(const std::string& sound, int x, int y, float volume, int flag);

  // Brings script-set numbers into sane ranges (NaN and huge values).
  void sanitizeNumbers();
  // Calls the gun script's function with the gun bound as "gun".
  void callScript(const char* function);
  // Milliseconds left on the gun's fire delay.
  int fireDelayLeft() const;
  // Sets the time left on the fire delay.
  void setFireDelayLeft(int ms);

  std::string name;
  std::string gunClass;  // "class" to scripts
  int scriptslot = 0;
  int skipUpdate = 1;
  float gunTimeMod = 0;
  Ref<Gertrude> owner;
  Ref<Gertrude> target;
  Ref<Gertrude> oldtarget;
  int offsetx = 0;
  int offsety = 0;
  int shotlayer = 5;
  int firing = 0;
  int firing_start = 0;
  int skipAIFire = 0;
  float firex = 0, firey = 0;
  float firetheta = 0;
  float firedist = 0;
  float firetarx = 0, firetary = 0;
  int fixed = 3;
  float shotdamage = 0;
  float shotknockback = 0;
  float shotspeed = 0;
  float shotrange = 0;
  float shotcritbonus = 0;
  int shotdurable = 0;
  int burstNum = 1;
  int clipNum = 0;
  float firecost = 0;
  int overheat = 0;
  int piercing = 0;
  int clip = 0;
  int burst = 0;
  int burstX = 0, burstY = 0;
  int fireDelay = 0;
  int burstDelay = 100;
  int reloadDelay = 0;
  int enabled = 1;
  int enabledoppler = 0;
  int readynotify = 0;
  Ref<VarArray> vars = makeRef<VarArray>();
  TimerList timerList;
  Ref<Channel> shotChannel;

 protected:
  // A floating text 20 pixels below the owner for a second.
  void notice(const std::string& text);

  Ref<Timer> fireDelayTimer_;
  Ref<Timer> reloadDelayTimer_;
  Ref<Timer> burstDelayTimer_;
  int shotsThisFrame_ = 0;
  bool capLogged_ = false;
};

class GunAuto : public Gun {
 public:
  void update() override;
  int canFire(int x, int y) override;

  float heat = 0;
  int coolTime = 500;
};

class GunSemi : public Gun {
 public:
  void update() override;
  int canFire(int x, int y) override;

  int state = 0;
};

class GunRelease : public Gun {
 public:
  void update() override;
  int canFire(int x, int y) override;

  float charge = 0;
  int releaseX = 0;
  int releaseY = 0;
  float chargeTime = 750;
};

class GunBeam : public Gun {
 public:
  void update() override;
  void remove() override;
  int canFire(int x, int y) override;
  // Makes the current beam record when there is none, then fills it from the gun.
  virtual int initBeam(float value, int mode);
  // The next beam segment of this shot: reuses or makes the cycle-th record and switches it on.
  virtual int cycleBeam(float value, int mode);

  Ref<TGNetObject> beam;
  RefList<TGNetObject> beamList;
  int cycle = 0;
  float heat = 0;
  int coolTime = 500;

 private:
  bool missingLogged_ = false;
};

// The bare lower-case name of a gun script ("Laser.lua" -> "laser").
std::string bareGunName(const std::string& name);

// Makes a gun of the firing class ("auto", "semi", "release", "beam"; null
// for any other) with its script loaded and run ("init"), then reset.
Ref<Gun> makeGun(const std::string& name, const std::string& gunClass, int offx, int offy);
