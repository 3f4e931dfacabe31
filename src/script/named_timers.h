#pragma once
// The named-timer operations on a game object's timer list. Several timers of
// one name may exist; names are compared ignoring case. Unless said otherwise
// an operation gives 0 when no timer of the name exists. Scripts call them as
// global functions with the owner's list: namedTimerTick(gun.timerList, "reload", 500).

#include <string>

#include "script/timer.h"

// Appends a new timer with maxTime = time = interval and returns it.
Ref<Timer> namedTimerCreate(TimerList& list, const std::string& name, int interval);
// 1 if a timer of that name is in the list.
int namedTimerExists(TimerList& list, const std::string& name);
// Every timer of the name gets maxTime = interval when interval >= 0 (one is
// created when none exists); the last one found is ticked, its result returned.
int namedTimerTick(TimerList& list, const std::string& name, int interval);
// The first timer: maxTime = interval when interval >= 0, then reset(); made when missing. 1.
int namedTimerReset(TimerList& list, const std::string& name, int interval);
// 0 when the name exists; else creates it, with a random start time 1..maxTime
// when random is not 0 and the period is positive; 1.
int namedTimerAdd(TimerList& list, const std::string& name, int interval, int random);
// The first timer: time = value, and maxTime = value when maxTime < value. 1.
int namedTimerSetTime(TimerList& list, const std::string& name, int value);
// The first timer: if not dinged, time = 1 and one tick (so it expires now). 1.
int namedTimerDing(TimerList& list, const std::string& name);
// The first timer: loop = value. 1.
int namedTimerSetLoop(TimerList& list, const std::string& name, int loop);
// The first timer: disabled = value, then reset(). 1.
int namedTimerSetDisabled(TimerList& list, const std::string& name, int disabled);
// time, maxTime and dinged of the first timer.
int namedTimerTime(TimerList& list, const std::string& name);
int namedTimerMax(TimerList& list, const std::string& name);
int namedTimerDinged(TimerList& list, const std::string& name);
// time / maxTime of the first timer of the name whose maxTime is not 0; 0 when none.
float namedTimerFraction(TimerList& list, const std::string& name);
