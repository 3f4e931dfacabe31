#pragma once
// A ship's steering inputs, whether they come from a human (copied each frame
// from the player's input object) or from an AI behaviour (which also keeps
// its named timers, numbers, target and goal points here). One per ship.

#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "script/timer.h"
#include "script/var_array.h"

class Gertrude;
class TGNetObject;

class Control : public Object {
 public:
  Control();
  ~Control() override;

  // New empty timer, target and ignore lists, new named numbers, no target.
  void reset();
  // 1 when there is a target.
  int hasTarget();
  void setTarget(const Ref<Gertrude>& newTarget);
  // Ticks the named timer (made on first use with this interval); 1 when it ran out.
  int hasTimerTicked(const std::string& name, int interval);
  // Restarts the named timer at `interval` and sets whether it loops.
  void resetTimer(const std::string& name, int interval, int loop);
  // Copies the human's actions and aim from `remoteInput`.
  void downloadKeyboardInput();

  int aimx = 0, aimy = 0;
  int afterburn = 0, thrust = 0, ability = 0, fire1 = 0, fire2 = 0;
  RefList<Timer> timerList;  // emptied by reset
  Ref<VarArray> vars;        // null until reset
  Ref<Gertrude> target;
  RefList<Gertrude> targetList;
  Ref<TGNetObject> remoteInput;
  RefList<Object> ignoreProxList;
  int disabled = 0;
  int scriptslot = -1;
  int gox = 0, goy = 0, goalx = 0, goaly = 0;
};

// Slots of the input object (the human's actions and aim) in its replicated
// object.
namespace input_slots {
constexpr int fire = 1;
constexpr int secondaryFire = 2;  // the ability action
constexpr int thrust = 3;
constexpr int afterburn = 7;
constexpr int ability = 8;  // the same value as secondaryFire
constexpr int aimX = 10;
constexpr int aimY = 11;
}  // namespace input_slots

// The input object this process writes its player's actions into (null
// outside a session).
Ref<TGNetObject>& localInput();

// Once per battle frame: writes the local player's held actions and aim
// point (cursor minus camera, (0, 0) without either) into `localInput`.
void uploadLocalInput();
