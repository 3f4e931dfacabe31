// The four firing classes' trigger logic, and the guns' script registration.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"
#include "ships/gun.h"
#include "sim/beam.h"
#include "sim/shot.h"

namespace {

// One nominal frame of heating or cooling for a cool time.
float heatStep(int coolTime) {
  // The step is the nominal frame length divided by coolTime; a coolTime of 0 or less makes each
  // step 1, so heat jumps straight between 0 and 1.
  return coolTime > 0 ? static_cast<float>(simMsPerFrame() / coolTime) : 1.0f;
}

}  // namespace

void GunAuto::update() {
  baseUpdate();
  // Cooling runs only on updates where firing is off.
  if (!firing) heat = std::clamp(heat - heatStep(coolTime), 0.0f, 1.0f);
}

int GunAuto::canFire(int x, int y) {
  if (!baseCanFire(x, y)) return 0;
  // Each pull that passes baseCanFire adds one heating step, the counterpart of the cooling in
  // update.
  heat = std::clamp(heat + heatStep(coolTime), 0.0f, 1.0f);
  return 1;
}

void GunSemi::update() {
  baseUpdate();
  // One update without a trigger call moves the trigger one step toward armed.
  if (state < 2) {
    if (!owner || owner->behavior != "player") skipAIFire = 1;
    state += 1;
  }
}

// From 0 after a shot, an update makes state 1 and a pull then drops it back to 0, so pulling
// between every pair of updates never re-arms; a second update without a pull reaches 2, and the
// next pull passing baseCanFire fires and resets to 0. A burst above 1 forces state 2.
int GunSemi::canFire(int x, int y) {
  if (state == 1) state = 0;
  if (burst > 1) state = 2;
  if (state != 2) return 0;
  if (!baseCanFire(x, y)) return 0;
  state = 0;
  return 1;
}

// Update makes a positive charge negative; a pull passing baseCanFire makes it positive again and
// adds rate, so a charge still negative at the next update means let go. A chargeTime of 1000 with
// a 16 ms frame adds 0.016 per pull, about 63 pulls to full; a chargeTime that is not positive or
// not finite fills it at once.
int GunRelease::canFire(int x, int y) {
  if (charge >= 1) skipAIFire = 1;
  // The aim is saved on every pull, even one baseCanFire refuses, so the shot goes where the
  // trigger last pointed.
  releaseX = x;
  releaseY = y;
  if (!baseCanFire(x, y)) return 0;
  if (charge < 0) charge = -charge;
  double rate = chargeTime > 0 && std::isfinite(chargeTime) ? simFrameMs() / chargeTime : 1.0;
  charge = std::clamp(static_cast<float>(charge + rate), 0.0f, 1.0f);
  return 0;  // holding never fires
}

void GunRelease::update() {
  baseUpdate();
  vars->set("charge", charge);
  // Let go since the last update: fire with the charge reached.
  if (charge < 0) {
    charge = -charge;
    vars->set("charge", charge);
    fire(releaseX, releaseY, 1);
    useCost();
    // Within a burst the charge carries over to the following shots; otherwise it drops to 0 and a
    // new charge must be built.
    if (burst <= 0) charge = 0;
  }
  // Released unless the trigger is held again before the next update.
  if (burst <= 0 && charge > 0) charge = -std::fabs(charge);
}

void GunBeam::update() {
  if (!firing && beam) beam->SetInt(beam_slot::active, 0);
  int index = 0;
  // cycle counts the cycleBeam calls since the last update, and records past that many are
  // switched off, so with three records and one call records 2 and 3 go inactive.
  beamList.forEach([&](TGNetObject& record) {
    if (++index > cycle) record.SetInt(beam_slot::active, 0);
  });
  cycle = 0;
  if (!firing) heat = std::clamp(heat - heatStep(coolTime), 0.0f, 1.0f);
  baseUpdate();
}

int GunBeam::canFire(int x, int y) {
  if (!baseCanFire(x, y)) return 0;
  heat = std::clamp(heat + heatStep(coolTime), 0.0f, 1.0f);
  return 1;
}

int GunBeam::initBeam(float value, int mode) {
  sanitizeNumbers();
  // The record is created only when none is held, then filled with the gun's current numbers
  // whether new or reused; a failed creation is logged once per gun and leaves beam null.
  if (!beam) beam = makeBeamRecord(shotdamage, shotrange, shotknockback, value, mode);
  if (!beam) {
    if (!missingLogged_) printLog("tried to make null beam piercing!!!");
    missingLogged_ = true;
    return 0;
  }
  fillBeamRecord(*beam, shotdamage, shotrange, shotknockback, value, mode);
  beam->SetInt(beam_slot::pierce, piercing);
  return 1;
}

int GunBeam::cycleBeam(float value, int mode) {
  // The n-th call since the last update reuses the n-th record in beamList, keeping one record per
  // beam across frames; past the list's end a new record is appended, and a failed one returns 0
  // before anything is switched on.
  cycle += 1;
  Ref<TGNetObject> record;
  int index = 0;
  for (auto* node = beamList.firstLink(); node; node = node->next)
    if (++index == cycle) record = node->value;
  if (record) {
    beam = record;
    initBeam(value, mode);
  } else {
    beam = nullptr;
    if (!initBeam(value, mode)) return 0;
    beamList.addLast(beam);
  }
  beam->SetInt(beam_slot::active, 1);
  return 1;
}

void GunBeam::remove() {
  // Every listed record and then the current beam are closed, and all references to them are
  // dropped.
  beamList.forEach([](TGNetObject& record) { record.Close(); });
  beamList.clear();
  if (beam) beam->Close();
  beam = nullptr;
}

namespace {
// Scripts reach gunClass as "class" only through this getter and the setter below.
std::string gunClassOf(Gun& gun) {
  return gun.gunClass;
}
void setGunClass(Gun& gun, std::string value) {
  gun.gunClass = std::move(value);
}
}  // namespace

VANTREL_SCRIPT_CLASS(Gun, Object) {
  script.field("name", &Gun::name);
  script.property("class", &gunClassOf, &setGunClass);
  script.field("scriptslot", &Gun::scriptslot);
  script.field("skipUpdate", &Gun::skipUpdate);
  script.field("gunTimeMod", &Gun::gunTimeMod);
  script.field("owner", &Gun::owner);
  script.field("target", &Gun::target);
  script.field("oldtarget", &Gun::oldtarget);
  script.field("offsetx", &Gun::offsetx);
  script.field("offsety", &Gun::offsety);
  script.field("shotlayer", &Gun::shotlayer);
  script.field("firing", &Gun::firing);
  script.field("firing_start", &Gun::firing_start);
  script.field("skipAIFire", &Gun::skipAIFire);
  script.field("firex", &Gun::firex);
  script.field("firey", &Gun::firey);
  script.field("firetheta", &Gun::firetheta);
  script.field("firedist", &Gun::firedist);
  script.field("firetarx", &Gun::firetarx);
  script.field("firetary", &Gun::firetary);
  script.field("fixed", &Gun::fixed);
  script.field("shotdamage", &Gun::shotdamage);
  script.field("shotknockback", &Gun::shotknockback);
  script.field("shotspeed", &Gun::shotspeed);
  script.field("shotrange", &Gun::shotrange);
  script.field("shotcritbonus", &Gun::shotcritbonus);
  script.field("shotdurable", &Gun::shotdurable);
  script.field("burstNum", &Gun::burstNum);
  script.field("clipNum", &Gun::clipNum);
  script.field("firecost", &Gun::firecost);
  script.field("overheat", &Gun::overheat);
  script.field("piercing", &Gun::piercing);
  script.field("clip", &Gun::clip);
  script.field("burst", &Gun::burst);
  script.field("burstX", &Gun::burstX);
  script.field("burstY", &Gun::burstY);
  script.field("fireDelay", &Gun::fireDelay);
  script.field("burstDelay", &Gun::burstDelay);
  script.field("reloadDelay", &Gun::reloadDelay);
  script.field("enabled", &Gun::enabled);
  script.field("enabledoppler", &Gun::enabledoppler);
  script.field("readynotify", &Gun::readynotify);
  script.field("vars", &Gun::vars);
  script.field("timerList", &Gun::timerList);
  script.field("shotChannel", &Gun::shotChannel);
  script.method("update", &Gun::update);
  script.method("remove", &Gun::remove);
  script.method("baseUpdate", &Gun::baseUpdate);
  script.method("fire", &Gun::fire);
  script.method("canFire", &Gun::canFire);
  script.method("baseCanFire", &Gun::baseCanFire);
  script.method("addShot", &Gun::addShot);
  script.method("reset", &Gun::reset);
  script.method("useCost", &Gun::useCost);
  script.method("hasTimerTicked", &Gun::hasTimerTicked);
  script.method("hasTarget", &Gun::hasTarget);
  script.method("hasNewTarget", &Gun::hasNewTarget);
  script.method("clearTarget", &Gun::clearTarget);
  script.method("sfx", &Gun::sfx);
}

VANTREL_SCRIPT_CLASS(GunAuto, Gun) {
  script.field("heat", &GunAuto::heat);
  script.field("coolTime", &GunAuto::coolTime);
}

VANTREL_SCRIPT_CLASS(GunSemi, Gun) {
  script.field("state", &GunSemi::state);
}

VANTREL_SCRIPT_CLASS(GunRelease, Gun) {
  script.field("charge", &GunRelease::charge);
  script.field("releaseX", &GunRelease::releaseX);
  script.field("releaseY", &GunRelease::releaseY);
  script.field("chargeTime", &GunRelease::chargeTime);
}

VANTREL_SCRIPT_CLASS(GunBeam, Gun) {
  script.field("beam", &GunBeam::beam);
  script.field("beamList", &GunBeam::beamList);
  script.field("cycle", &GunBeam::cycle);
  script.field("heat", &GunBeam::heat);
  script.field("coolTime", &GunBeam::coolTime);
  script.method("initBeam", &GunBeam::initBeam);
  script.method("cycleBeam", &GunBeam::cycleBeam);
}
