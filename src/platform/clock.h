#pragma once
// The millisecond clock and the frame timer every screen loop waits on.
// Tests switch to a manual clock: it moves only when told to (or when a frame
// timer "waits" on it), so timing is exact and nothing sleeps.

#include "base/object.h"

// Milliseconds since the program started (or the manual clock's reading).
int millisecs();
// Sleeps this long (on the manual clock: advances it instead).
void sleepMs(int milliseconds);

// From now on millisecs() reads a manual clock starting at `startMs`.
void useManualClock(int startMs = 0);
// Moves the manual clock forward (nothing on the real clock).
void advanceManualClock(int milliseconds);
// Back to the real clock.
void useRealClock();
bool manualClockInUse();

// When on (--fast), frame timers never wait: the program runs as fast as it can.
void setFrameTimersFast(bool fast);
bool frameTimersFast();

// Ticks `hertz` times a second, starting when it is made.
class FrameTimer : public Object {
 public:
  // Hertz below 1 count as 1.
  explicit FrameTimer(int hertz);
  int hertz() const { return hertz_; }
  // Waits until the timer ticks and returns how many ticks passed since the
  // last wait (at least 1). When ticks are already due it returns at once,
  // so a machine that falls behind plays slower instead of skipping frames.
  int wait();

 private:
  int hertz_;
  double periodMs_;
  int startMs_;
  long long ticksSeen_ = 0;
};
