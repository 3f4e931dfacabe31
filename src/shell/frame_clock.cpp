#include "shell/frame_clock.h"

#include "shell/frame_timing.h"

// Before the first frame the timing values are still 0: a frame then counts
// as a nominal one at the current game speed.
double simFrameMs() {
  const FrameTiming& t = frameTiming;
  return t.frameMs != 0 ? t.frameMs : nominalFrameMs();
}
double simFrameScale() {
  const FrameTiming& t = frameTiming;
  return t.frameScale != 0 ? t.frameScale : t.timeRate;
}
double simTimeRate() {
  return frameTiming.timeRate;
}
double simMsPerFrame() {
  return frameTiming.msPerFrame;
}

int simFrameNumber() {
  return frameTiming.frameNumber;
}

void setSimTimeRate(double rate) {
  frameTiming.timeRate = static_cast<float>(rate);
}

void advanceSimFrame() {
  updateFrameTiming();
}
