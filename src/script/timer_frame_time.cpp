/*
 * Holds where timers read their frame time: a float of milliseconds and a nominal-frame function,
 * both this file's own until setTimerFrameMsSource replaces them.
 */
#include "script/timer_frame_time.h"

namespace {

float ownFrameMs = 0;
double ownNominalFrameMs() {
  return 1000.0 / 45.0;
}

float* frameMsSource = &ownFrameMs;
double (*nominalSource)() = &ownNominalFrameMs;

}  // namespace

double timerFrameMs() {
  float milliseconds = *frameMsSource;
  // A stored 0 falls back to the nominal frame; by default 1000/45, about 22.2 ms.
  return milliseconds != 0 ? milliseconds : nominalSource();
}

void setTimerFrameMs(double milliseconds) {
  *frameMsSource = static_cast<float>(milliseconds);
}

void setTimerFrameMsSource(float* frameMs, double (*nominalFrameMs)()) {
  frameMsSource = frameMs ? frameMs : &ownFrameMs;
  nominalSource = nominalFrameMs ? nominalFrameMs : &ownNominalFrameMs;
}
