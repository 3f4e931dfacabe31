#include "script/timer_frame_time.h"

namespace {

float nominalFrameMs = 1000.0f / 45.0f;
float* frameMsSource = &nominalFrameMs;

}  // namespace

double timerFrameMs() {
  return *frameMsSource;
}

void setTimerFrameMs(double milliseconds) {
  *frameMsSource = static_cast<float>(milliseconds);
}

void setTimerFrameMsSource(float* frameMs) {
  frameMsSource = frameMs ? frameMs : &nominalFrameMs;
}
