/*
 * Reads the shared frameTiming record and changes it, passing each new frame length on to script
 * timers.
 */
#include "sim/frame_clock.h"

#include "script/timer_frame_time.h"
#include "shell/frame_timing.h"

double simFrameMs() {
  return frameTiming.frameMs;
}
double simFrameScale() {
  return frameTiming.frameScale;
}
double simTimeRate() {
  return frameTiming.timeRate;
}
double simMsPerFrame() {
  return frameTiming.msPerFrame;
}

void setSimTimeRate(double rate) {
  FrameTiming& t = frameTiming;
  t.timeRate = static_cast<float>(rate);
  // Rate 0.5 with 16 ms per frame gives 8 ms of simulated time.
  t.frameMs = t.msPerFrame * t.timeRate;
  t.frameScale = t.timeRate;
  setTimerFrameMs(t.frameMs);
}

void advanceSimFrame() {
  updateFrameTiming();
  setTimerFrameMs(frameTiming.frameMs);
}
