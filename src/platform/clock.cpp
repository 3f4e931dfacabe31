/*
 * Provides the game's millisecond clock, read either from SDL's tick count or from a manual
 * counter that only sleepMs and advanceManualClock move. FrameTimer is built on that clock. Both
 * readings are masked to 31 bits, so millisecs() never goes negative. FrameTimer counts whole
 * periods since it was made and sleeps through sleepMs, so on the manual clock a wait advances the
 * clock instead of blocking, and with fast timers on it returns at once.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
bool manual = false;
long long manualNow = 0;
bool fast = false;

// The timer subsystem is started lazily on the first real reading.
int realMillisecs() {
  if (!SDL_WasInit(SDL_INIT_TIMER)) SDL_InitSubSystem(SDL_INIT_TIMER);
  return static_cast<int>(SDL_GetTicks64() & 0x7fffffff);
}
}  // namespace

int millisecs() {
  return manual ? static_cast<int>(manualNow & 0x7fffffff) : realMillisecs();
}

void sleepMs(int milliseconds) {
  if (milliseconds <= 0) return;
  if (manual) {
    manualNow += milliseconds;
  } else {
    SDL_Delay(static_cast<Uint32>(milliseconds));
  }
}

void useManualClock(int startMs) {
  manual = true;
  manualNow = startMs;
}

void advanceManualClock(int milliseconds) {
  if (manual && milliseconds > 0) manualNow += milliseconds;
}

void useRealClock() {
  manual = false;
}
bool manualClockInUse() {
  return manual;
}
void setFrameTimersFast(bool on) {
  fast = on;
}
bool frameTimersFast() {
  return fast;
}

FrameTimer::FrameTimer(int hertz)
    : hertz_(std::max(hertz, 1)), periodMs_(1000.0 / hertz_), startMs_(millisecs()) {}

int FrameTimer::wait() {
  auto ticksAt = [&](int now) {
    // The epsilon keeps exact multiples whole: at 60 Hz, 50 ms divided by 16.666… can come out
    // just under 3.
    return static_cast<long long>(std::floor((now - startMs_) / periodMs_ + 1e-9));
  };
  long long due = ticksAt(millisecs());
  if (fast) {
    ticksSeen_ = std::max(due, ticksSeen_);
    return 1;
  }
  if (due <= ticksSeen_) {
    // Example: at 60 Hz with ticksSeen_ 2, the next tick falls ceil(50 − 1e-9) = 50 ms after
    // startMs_.
    int nextTickMs = startMs_ + static_cast<int>(std::ceil((ticksSeen_ + 1) * periodMs_ - 1e-9));
    for (int remaining; (remaining = nextTickMs - millisecs()) > 0;) sleepMs(remaining);
    due = ticksAt(millisecs());
  }
  long long passed = std::max<long long>(due - ticksSeen_, 1);
  // The tick count moves forward by at least one even if the sleep left due unchanged. Example:
  // seen 2 and due 5 returns 3 and sets seen to 5.
  ticksSeen_ = std::max(due, ticksSeen_ + 1);
  return static_cast<int>(std::min<long long>(passed, 1 << 30));
}
