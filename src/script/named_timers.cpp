/*
 * Implements the named-timer functions on a TimerList and registers them as script globals.
 * Lookups walk the list from the front and compare names without regard to case, so most
 * operations act on the first timer of a name. Tick instead updates every match and ticks the last
 * one, and fraction passes over timers whose maxTime is 0. Tick and reset create a missing timer,
 * add refuses a name that already exists, and the other setters give 0 when the name is absent.
 */
#include "script/named_timers.h"

#include "base/game_random.h"
#include "base/text_format.h"
#include "script/script_class.h"

VANTREL_SCRIPT_FUNCTIONS(namedTimers) {
  script.function("namedTimerCreate", &namedTimerCreate);
  script.function("namedTimerExists", &namedTimerExists);
  script.function("namedTimerTick", &namedTimerTick);
  script.function("namedTimerReset", &namedTimerReset);
  script.function("namedTimerAdd", &namedTimerAdd);
  script.function("namedTimerSetTime", &namedTimerSetTime);
  script.function("namedTimerDing", &namedTimerDing);
  script.function("namedTimerSetLoop", &namedTimerSetLoop);
  script.function("namedTimerSetDisabled", &namedTimerSetDisabled);
  script.function("namedTimerTime", &namedTimerTime);
  script.function("namedTimerMax", &namedTimerMax);
  script.function("namedTimerDinged", &namedTimerDinged);
  script.function("namedTimerFraction", &namedTimerFraction);
}

namespace {

// Linear scan from the head where the first case-insensitive match wins; later timers of the same
// name are reached only by tick and fraction.
Timer* firstTimer(TimerList& list, const std::string& name) {
  for (auto* link = list.firstLink(); link; link = link->next)
    if (equalsIgnoringCase(link->value->name, name)) return link->value.get();
  return nullptr;
}

}  // namespace

Ref<Timer> namedTimerCreate(TimerList& list, const std::string& name, int interval) {
  Ref<Timer> timer = makeRef<Timer>();
  timer->name = name;
  timer->maxTime = interval;
  timer->time = interval;
  list.addLast(timer);
  return timer;
}

int namedTimerExists(TimerList& list, const std::string& name) {
  return firstTimer(list, name) ? 1 : 0;
}

int namedTimerTick(TimerList& list, const std::string& name, int interval) {
  Ref<Timer> last;
  for (auto* link = list.firstLink(); link; link = link->next) {
    if (!equalsIgnoringCase(link->value->name, name)) continue;
    // A negative interval leaves every period as it was, so an interval of -1 ticks without
    // changing any period.
    if (interval >= 0) link->value->maxTime = interval;
    last = link->value;
  }
  // When no timer matches, one is created with the interval exactly as given and is ticked at
  // once.
  if (!last) last = namedTimerCreate(list, name, interval);
  return last->tick();
}

int namedTimerReset(TimerList& list, const std::string& name, int interval) {
  Timer* timer = firstTimer(list, name);
  // A missing timer is created with time and maxTime set to the interval instead of being reset;
  // the result is 1 either way.
  if (!timer) {
    namedTimerCreate(list, name, interval);
    return 1;
  }
  if (interval >= 0) timer->maxTime = interval;
  timer->reset();
  return 1;
}

int namedTimerAdd(TimerList& list, const std::string& name, int interval, int random) {
  // An existing name, in any letter case, gives 0 and leaves that timer untouched.
  if (firstTimer(list, name)) return 0;
  Ref<Timer> timer = namedTimerCreate(list, name, interval);
  // A period of 0 or less has no range to start in: the timer starts full.
  if (random != 0 && timer->maxTime > 0) timer->time = gameRandom().range(1, timer->maxTime);
  return 1;
}

int namedTimerSetTime(TimerList& list, const std::string& name, int value) {
  Timer* timer = firstTimer(list, name);
  if (!timer) return 0;
  timer->time = value;
  // Raising maxTime keeps time within the period. With maxTime 100 and value 250, both become 250;
  // a smaller value leaves maxTime as it was.
  if (timer->maxTime < value) timer->maxTime = value;
  return 1;
}

int namedTimerDing(TimerList& list, const std::string& name) {
  Timer* timer = firstTimer(list, name);
  if (!timer) return 0;
  // An already dinged timer is left as it is; otherwise setting time to 1 makes this single tick
  // the one that expires it.
  if (!timer->dinged) {
    timer->time = 1;
    timer->tick();
  }
  return 1;
}

int namedTimerSetLoop(TimerList& list, const std::string& name, int loop) {
  Timer* timer = firstTimer(list, name);
  if (!timer) return 0;
  timer->loop = loop;
  return 1;
}

int namedTimerSetDisabled(TimerList& list, const std::string& name, int disabled) {
  Timer* timer = firstTimer(list, name);
  if (!timer) return 0;
  timer->disabled = disabled;
  timer->reset();
  return 1;
}

int namedTimerTime(TimerList& list, const std::string& name) {
  Timer* timer = firstTimer(list, name);
  return timer ? timer->time : 0;
}

int namedTimerMax(TimerList& list, const std::string& name) {
  Timer* timer = firstTimer(list, name);
  return timer ? timer->maxTime : 0;
}

int namedTimerDinged(TimerList& list, const std::string& name) {
  Timer* timer = firstTimer(list, name);
  return timer ? timer->dinged : 0;
}

float namedTimerFraction(TimerList& list, const std::string& name) {
  for (auto* link = list.firstLink(); link; link = link->next) {
    const Timer& timer = *link->value;
    // Skipping a maxTime of 0 keeps the division defined and lets a later timer of the same name
    // answer. For example, time 250 over maxTime 500 gives 0.5.
    if (equalsIgnoringCase(timer.name, name) && timer.maxTime != 0)
      return static_cast<float>(timer.time) / static_cast<float>(timer.maxTime);
  }
  return 0.0f;
}
