/*
 * Holds the process-wide FrameTiming and advances it once per frame. Measured real time feeds only
 * the frame-rate log line and the lag flag. Each frame's game milliseconds are msPerFrame scaled
 * by timeRate, which eases back toward 1 once slow motion runs out. Script timers are pointed at
 * frameMs during static initialization, with nominalFrameMs before the first frame.
 */
#include "shell/frame_timing.h"

#include <cmath>
#include <string>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "platform/input.h"
#include "script/timer_frame_time.h"
#include "shell/data_directories.h"

FrameTiming frameTiming;

namespace {
constexpr int keyP = 80;

// Script timers count down by this frame's game milliseconds.
[[maybe_unused]] const bool timersFollowFrames =
    (setTimerFrameMsSource(&frameTiming.frameMs, &nominalFrameMs), true);
}  // namespace

double nominalFrameMs() {
  // At 45 Hz with a rate of 0.5, this gives 22.2 * 0.5, about 11.1 ms.
  return double{frameTiming.msPerFrame} * frameTiming.timeRate;
}

void resetFrameTiming() {
  frameTiming = FrameTiming{};
  frameTiming.frameTimer = makeRef<FrameTimer>(45);
}

void updateFrameTiming() {
  FrameTiming& t = frameTiming;
  // Increments through unsigned so that passing the int maximum wraps without overflow.
  t.frameNumber = static_cast<int>(static_cast<unsigned>(t.frameNumber) + 1u);
  int now = millisecs();
  t.measuredFrameMs = static_cast<float>(now - t.lastFrameTime);
  t.lastFrameTime = now;

  if (keyHit(keyP) > 0) {
    // Single precision, as the values are kept.
    std::string actual = t.measuredFrameMs > 0 ? formatDecimal(1000.0f / t.measuredFrameMs) : "inf";
    printLog("FRAMERATE    set to " + formatDecimal(1000.0f / t.msPerFrame) +
             "     but actually is " + actual);
  }

  if (t.lagFrames > 0) --t.lagFrames;
  // A real frame longer than 27.5 ms (22 * 1.25) sets the flag for 10 frames: 30 ms gives 1.36.
  // The flag then counts down by one per frame.
  if (t.measuredFrameMs / 22.0f > 1.25f) t.lagFrames = 10;

  t.frameMs = t.msPerFrame;
  t.frameScale = 1;

  // The blink counts nominal milliseconds, so it keeps its speed in slow motion; at 45 Hz it
  // toggles every 12 frames.
  t.blinkCountdown = toIntSaturating(t.blinkCountdown - t.msPerFrame);
  t.blinkChanged = 0;
  if (t.blinkCountdown <= 0) {
    t.blinkCountdown = 250;
    t.blinkOn = t.blinkOn ? 0 : 1;
    t.blinkChanged = 1;
  }

  // Scaled by the rate as it stood at the frame's start; the recovery below affects only the next
  // frame.
  t.frameMs *= t.timeRate;
  t.frameScale *= t.timeRate;

  if (t.slowMotionTimer > 0) {
    t.slowMotionTimer -= t.frameMs;
  } else if (std::fabs(1.0f - t.timeRate) >
             0.1f + 1e-6f) {  // 0.9 reached in 0.025 steps counts as within
    // Steps 0.025 per frame toward 1. From 0.5 it reaches 0.9 after 16 frames, and the next frame
    // snaps it to exactly 1.
    t.timeRate += 0.025f * (1.0f - t.timeRate > 0 ? 1.0f : -1.0f);
  } else {
    t.timeRate = 1.0f;
  }
}

void setFrameRate(int hertz) {
  // Clamped to 1..1000: 0 becomes 1 and 5000 becomes 1000.
  int rate = hertz < 1 ? 1 : hertz > 1000 ? 1000 : hertz;
  if (rate != hertz)
    printLog("frame rate " + std::to_string(hertz) + " is out of range; using " +
             std::to_string(rate));
  frameTiming.logicHertz = static_cast<float>(rate);
  frameTiming.msPerFrame = 1000.0f / static_cast<float>(rate);
  frameTiming.frameTimer = makeRef<FrameTimer>(rate);
}

std::string formatMinutesSeconds(float seconds) {
  // 125 seconds gives "2:05".
  double total = std::isnan(seconds) || seconds < 0 ? 0.0 : static_cast<double>(seconds);
  long long minutes = toIntSaturating<long long>(std::floor(total / 60.0));
  int rest = toIntSaturating(std::fmod(total, 60.0));
  std::string secondsText = std::to_string(rest);
  if (secondsText.size() == 1) secondsText = "0" + secondsText;
  return std::to_string(minutes) + ":" + secondsText;
}

std::string graphicsDirFor(int kind) {
  if (kind == 0) return dataDirectories.shipGfxDir;
  if (kind == 1) return dataDirectories.effectGfxDir;
  return "";
}
