#include "script/timer_frame_time.h"

namespace {
double frameMilliseconds = 1000.0 / 45.0;
}

double timerFrameMs() {
  return frameMilliseconds;
}

void setTimerFrameMs(double milliseconds) {
  frameMilliseconds = milliseconds;
}
