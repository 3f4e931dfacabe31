/*
 * Holds a ship's script-facing steering state and both ends of the human input path.
 * uploadLocalInput samples the local bindings and cursor into the process-wide object from
 * localInput. A Control whose remoteInput points at such an object then pulls those slots into its
 * fields with downloadKeyboardInput, normalising them because the object may come from a peer. AI
 * behaviours use the same Control through its timers, targets and named numbers, which reset
 * empties or replaces.
 */
#include "sim/control.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "net/tg_net_object.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "shell/binding_queries.h"
#include "shell/camera.h"
#include "shell/cursor.h"
#include "sim/gertrude.h"

// Scripts reach these members by the quoted names, not by the C++ names.
VANTREL_SCRIPT_CLASS(Control, Object) {
  script.method("reset", &Control::reset);
  script.method("hasTarget", &Control::hasTarget);
  script.method("setTarget", &Control::setTarget);
  script.method("hasTimerTicked", &Control::hasTimerTicked);
  script.method("resetTimer", &Control::resetTimer);
  script.method("downloadKeyboardInput", &Control::downloadKeyboardInput);
  script.field("aimx", &Control::aimx);
  script.field("aimy", &Control::aimy);
  script.field("afterburn", &Control::afterburn);
  script.field("thrust", &Control::thrust);
  script.field("ability", &Control::ability);
  script.field("fire1", &Control::fire1);
  script.field("fire2", &Control::fire2);
  script.field("timerList", &Control::timerList);
  script.field("vars", &Control::vars);
  script.field("target", &Control::target);
  script.field("targetList", &Control::targetList);
  script.field("remoteInput", &Control::remoteInput);
  script.field("ignoreProxList", &Control::ignoreProxList);
  script.field("disabled", &Control::disabled);
  script.field("scriptslot", &Control::scriptslot);
  script.field("gox", &Control::gox);
  script.field("goy", &Control::goy);
  script.field("goalx", &Control::goalx);
  script.field("goaly", &Control::goaly);
}

Control::Control() = default;
Control::~Control() = default;

// With the named timers dropped, the next hasTimerTicked for any name builds a fresh timer with
// the interval it is given; vars gets a new empty array rather than being emptied in place.
void Control::reset() {
  timerList.clear();
  targetList.clear();
  ignoreProxList.clear();
  vars = makeRef<VarArray>();
  target = nullptr;
}

int Control::hasTarget() {
  return target ? 1 : 0;
}

void Control::setTarget(const Ref<Gertrude>& newTarget) {
  target = newTarget;
}

int Control::hasTimerTicked(const std::string& name, int interval) {
  return namedTimerTick(timerList, name, interval);
}

void Control::resetTimer(const std::string& name, int interval, int loop) {
  namedTimerReset(timerList, name, interval);
  namedTimerSetLoop(timerList, name, loop);
}

void Control::downloadKeyboardInput() {
  if (!remoteInput) {
    printLog("input conduit not set!");
    return;
  }
  // The input object may be a peer's: held actions are 0 or 1, the aim is
  // held to a sane distance from the ship.
  const TGNetObject& input = *remoteInput;
  constexpr float maxAim = 100000.0f;
  // Any nonzero value reads as held: a peer writing 7 gives 1, and 0 gives 0.
  auto held = [&](int slot) { return input.GetInt(slot) != 0 ? 1 : 0; };
  // A NaN or infinite aim becomes 0 first, then the value is held to plus or minus 100000, so 3e9
  // ends up as 100000 and fits the int fields.
  auto aim = [&](int slot) {
    return toIntSaturating(std::clamp(finiteOrZero(input.GetFloat(slot)), -maxAim, maxAim));
  };
  fire1 = held(input_slots::fire);
  fire2 = held(input_slots::secondaryFire);
  thrust = held(input_slots::thrust);
  afterburn = held(input_slots::afterburn);
  ability = held(input_slots::ability);
  aimx = aim(input_slots::aimX);
  aimy = aim(input_slots::aimY);
}

// The one input object lives in this function-local static for the whole process; callers set it
// by assigning through the returned reference.
Ref<TGNetObject>& localInput() {
  static Ref<TGNetObject> input;
  return input;
}

void uploadLocalInput() {
  const Ref<TGNetObject>& input = localInput();
  if (!input) return;
  input->SetInt(input_slots::fire, actionDown("fire"));
  // The ability action is read once and written to both the secondary fire and ability slots, so
  // the two slots never disagree within a frame.
  int ability = actionDown("ability");
  input->SetInt(input_slots::secondaryFire, ability);
  input->SetInt(input_slots::thrust, actionDown("thrust"));
  input->SetInt(input_slots::afterburn, actionDown("afterburn"));
  input->SetInt(input_slots::ability, ability);
  float aimX = 0, aimY = 0;
  const Ref<Camera>& camera = currentCamera();
  if (const Cursor* cursor = currentCursor(); cursor && camera) {
    aimX = cursor->x - camera->x;
    aimY = cursor->y - camera->y;
  }
  input->SetFloat(input_slots::aimX, aimX);
  input->SetFloat(input_slots::aimY, aimY);
}
