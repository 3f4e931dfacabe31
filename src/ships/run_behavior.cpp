/*
 * Steps a ship's AI for one frame: drops a dead target, zeroes the steering vector, then runs the
 * built-in behaviour keyed by the lower-cased name, or else loads and calls a script of that name.
 * The script's slot lives on the controller and is reloaded when the index holds another name
 * there. Names with no script file are remembered and skipped. The built-in behaviours share the
 * small helpers at the end.
 */
#include "ships/run_behavior.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "script/named_timers.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "ships/ai_functions.h"
#include "ships/behaviors.h"
#include "ships/ship.h"

namespace {

std::set<std::string>& missingBehaviors() {
  // Keyed by the name as written, not lower-cased; only forgetMissingBehaviors empties it.
  static std::set<std::string> names;
  return names;
}

std::string lowerCased(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The AI script of the behaviour: loaded into the controller's slot on first
// use (again when the ship's behaviour changed), then its "update" with the
// ship as "s".
void runScriptBehavior(Ship& ship, Control& control, const std::string& behavior) {
  if (missingBehaviors().count(behavior)) return;
  scriptIndex& scripts = scriptTables().aiScripts;
  bool loaded = control.scriptslot > -1 && control.scriptslot < scriptIndex::slots &&
                scripts.name[static_cast<std::size_t>(control.scriptslot)] == behavior;
  if (!loaded) {
    std::optional<std::string> path = dataPath(dataDirectories.aiSourceDir, behavior + ".lua");
    if (!path || !fileExists(*path)) {
      printLog("COULD NOT FIND BEHAVIOR " + behavior);
      missingBehaviors().insert(behavior);
      return;
    }
    control.scriptslot = scripts.produce(behavior, *path);
    registerObject(&aiFunctions(), "AI");
  }
  // A slot of -1 or lower from produce skips this frame's call, and the next frame tries the load
  // again.
  if (control.scriptslot <= -1) return;
  // Both bindings are made before every update call, not only after a load.
  registerObject(&aiFunctions(), "AI");
  registerObject(&ship, "s");
  scripts.call(control.scriptslot, "update");
}

}  // namespace

const BehaviorTable& builtInBehaviors() {
  // Filled once, on the first call, then shared.
  static const BehaviorTable table = [] {
    BehaviorTable filled;
    addPlayerBehavior(filled);
    addSceneryBehaviors(filled);
    addOrdnanceBehaviors(filled);
    addFighterBehaviors(filled);
    addTurretBehaviors(filled);
    addDroneBehaviors(filled);
    addAllyBehaviors(filled);
    addBossBehaviors(filled);
    addCreatureBehaviors(filled);
    return filled;
  }();
  return table;
}

void forgetMissingBehaviors() {
  missingBehaviors().clear();
}

int runBehavior(Ship& ship) {
  // 1. No controller, nothing to steer.
  if (!ship.controller) return 0;
  Control& control = *ship.controller;
  if (!control.vars) control.vars = makeRef<VarArray>();
  // 2. The target as the frame begins (a dead ship is no target); a fresh steering vector.
  if (control.target && control.target->dead) control.target = nullptr;
  BehaviorFrame frame{ship,           control,      *control.vars, control.timerList,
                      control.target, aiFunctions()};
  control.gox = 0;
  control.goy = 0;
  // 3. A built-in behaviour by its lower-cased name.
  std::string behavior = lowerCased(ship.behavior);
  const BehaviorTable& table = builtInBehaviors();
  if (auto found = table.find(behavior); found != table.end()) {
    found->second(frame);
    return 0;
  }
  // 4. Anything else is an AI script of that name.
  runScriptBehavior(ship, control, ship.behavior);
  return 0;
}

// ---------------------------------------------------------------- shared pieces

void goalDefaultsToPosition(BehaviorFrame& frame) {
  // A goal of exactly (0, 0) counts as unset and becomes the ship's position, saturated into int.
  if (frame.control.goalx == 0 && frame.control.goaly == 0) {
    frame.control.goalx = toIntSaturating(frame.ship.x);
    frame.control.goaly = toIntSaturating(frame.ship.y);
  }
}

void slowToStop(Ship& ship) {
  // At frame scale 1, speed 12 goes to 7, then 2, then snaps to 0.
  if (ship.speed > 5) {
    ship.speed = finiteOrZero(ship.speed - 5 * simFrameScale());
  } else {
    ship.speed = 0;
  }
}

void detonate(BehaviorFrame& frame) {
  frame.ai.fireAIWeapons(&frame.ship, 0, 0, 0);
  frame.ai.fireAIWeapons(&frame.ship, 1, 0, 0);
  frame.ship.armour = 0;
}

void addOneShotTimer(TimerList& timers, const std::string& name, int interval) {
  // Looping is switched off only when namedTimerAdd reports success.
  if (namedTimerAdd(timers, name, interval, 0)) namedTimerSetLoop(timers, name, 0);
}

bool timerRanOut(TimerList& timers, const std::string& name) {
  return namedTimerTime(timers, name) <= 0;
}

float randomSign() {
  return gameRandom().range(0, 1) == 0 ? -1.0f : 1.0f;
}

float armourFraction(Ship& ship) {
  // A missing stat, or a max armour not above 0 (NaN included), reads as full; otherwise the
  // result is unclamped, so 30 of 120 gives 0.25 and over-repair gives more than 1.
  if (!ship.stat || !(ship.stat->armour > 0)) return 1;
  return ship.armour / ship.stat->armour;
}
