#include "script/timer_frame_time.h"

#include "shell/frame_timing.h"

double timerFrameMs() { return frameTiming.frameMs; }

void setTimerFrameMs(double milliseconds) { frameTiming.frameMs = static_cast<float>(milliseconds); }
