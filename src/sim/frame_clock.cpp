#include "sim/frame_clock.h"

#include "script/timer_frame_time.h"

namespace {

struct Timing {
  double msPerFrame = 1000.0 / 45.0;
  double timeRate = 1.0;
  double frameMs = 1000.0 / 45.0;
  double frameScale = 1.0;
};

Timing& timing() {
  static Timing values;
  return values;
}

}  // namespace

double simFrameMs() {
  return timing().frameMs;
}
double simFrameScale() {
  return timing().frameScale;
}
double simTimeRate() {
  return timing().timeRate;
}
double simMsPerFrame() {
  return timing().msPerFrame;
}

void setSimTimeRate(double rate) {
  Timing& t = timing();
  t.timeRate = rate;
  t.frameMs = t.msPerFrame * rate;
  t.frameScale = rate;
  setTimerFrameMs(t.frameMs);
}

void advanceSimFrame() {
  Timing& t = timing();
  t.frameMs = t.msPerFrame * t.timeRate;
  t.frameScale = t.timeRate;
  setTimerFrameMs(t.frameMs);
}
