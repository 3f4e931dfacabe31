#pragma once
// The built-in AI behaviours, grouped by family in behavior_*.cpp, and the
// pieces they share. runBehavior looks a ship's lower-cased behaviour name up
// in the table the families fill; a name that is not there is an AI script.

#include <string>
#include <unordered_map>

#include "base/object.h"
#include "script/timer.h"

class AIfunctions;
class Control;
class Gertrude;
class Ship;
class VarArray;

// What a behaviour works on for one frame. `target` is the controller's
// target as it was when the frame began (a search made during the frame is
// acted on from the next frame).
struct BehaviorFrame {
  Ship& ship;
  Control& control;
  VarArray& vars;
  TimerList& timers;
  Ref<Gertrude> target;
  AIfunctions& ai;
};

using BuiltInBehavior = void (*)(BehaviorFrame& frame);
using BehaviorTable = std::unordered_map<std::string, BuiltInBehavior>;

// The families add their behaviours by lower-case name.
void addPlayerBehavior(BehaviorTable& table);
void addSceneryBehaviors(BehaviorTable& table);
void addOrdnanceBehaviors(BehaviorTable& table);
void addFighterBehaviors(BehaviorTable& table);
void addTurretBehaviors(BehaviorTable& table);
void addDroneBehaviors(BehaviorTable& table);
void addAllyBehaviors(BehaviorTable& table);
void addBossBehaviors(BehaviorTable& table);
void addCreatureBehaviors(BehaviorTable& table);

// The table of every built-in behaviour (filled on first use).
const BehaviorTable& builtInBehaviors();

// ---- Shared pieces ----
// A goal of (0, 0) becomes the ship's truncated position.
void goalDefaultsToPosition(BehaviorFrame& frame);
// Loses 5 x frameScale of speed per frame until at 5 or less, then stops.
void slowToStop(Ship& ship);
// Both gun groups fire (the warhead) and the armour goes to 0.
void detonate(BehaviorFrame& frame);
// A controller timer that is made once (not looping) with this interval.
void addOneShotTimer(TimerList& timers, const std::string& name, int interval);
// Whether a controller timer has run out (a missing one counts as run out).
bool timerRanOut(TimerList& timers, const std::string& name);
// -1 or 1 at random.
float randomSign();
// Armour as a fraction of the maximum (1 without a maximum).
float armourFraction(Ship& ship);
