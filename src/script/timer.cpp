/*
 * Exposes Timer's fields and its tick, reset and setInterval methods to scripts, and implements
 * the count-down: tick subtracts the frame's game milliseconds, reloads a looping timer once it
 * reaches zero, and reports that expiry once.
 */
#include "script/timer.h"

#include "base/numbers.h"
#include "script/script_class.h"
#include "script/timer_frame_time.h"

VANTREL_SCRIPT_CLASS(Timer, Object) {
  script.field("name", &Timer::name);
  script.field("maxTime", &Timer::maxTime);
  script.field("time", &Timer::time);
  script.field("loop", &Timer::loop);
  script.field("dinged", &Timer::dinged);
  script.field("disabled", &Timer::disabled);
  script.method("tick", &Timer::tick);
  script.method("reset", &Timer::reset);
  script.method("setInterval", &Timer::setInterval);
}

int Timer::tick() {
  if (time > 0 && !disabled) {
    time = toIntSaturating(static_cast<double>(time) - timerFrameMs());
    dinged = 0;
  }
  if (time > 0) return 0;
  if (loop == 1) time = toIntSaturating(static_cast<double>(maxTime) - time);
  // dinged is cleared only while the count-down still runs, so a timer at or below zero returns 1
  // on one tick and 0 on later ticks.
  if (disabled || dinged) return 0;
  dinged = 1;
  return 1;
}

int Timer::reset() {
  time = maxTime;
  dinged = maxTime <= 0 ? 1 : 0;
  return 1;
}

int Timer::setInterval(int interval, int now) {
  maxTime = interval;
  if (now != 0) reset();
  return 1;
}
