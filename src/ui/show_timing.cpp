/*
 * Works out, apart from drawing, where the banner and each logo are on a given frame. bannerPoseAt
 * depends only on elapsed and total time. LogoSchedule keeps one count-down per logo; advance()
 * lowers each count-down by the frame's length, poses every logo again and counts a logo as shown
 * when it reaches its rest phase.
 */
#include "ui/show_timing.h"

#include <cmath>

#include "base/numbers.h"

BannerPose bannerPoseAt(float elapsed, float duration) {
  BannerPose pose;
  if (!(duration > 0) || elapsed < 0) return pose;
  float ninth = duration / 9;
  // f is the fraction of the current ninth. For duration 900 and elapsed 150, ninth is 100 and f
  // is 0.5, which gives shake 0.5 and alpha 0.5.
  float f = std::fmod(elapsed, ninth) / ninth;
  float share = elapsed / duration;
  if (elapsed < ninth || elapsed >= 8 * ninth) return pose;
  pose.visible = true;
  if (elapsed < 3 * ninth) {
    pose.shake = 1 - f;
    pose.alpha = f;
  } else if (elapsed < 7 * ninth) {
    pose.alpha = 1;
    pose.driftY = 8 * share;
  } else {
    pose.shake = f;
    pose.alpha = 1 - f;
  }
  return pose;
}

namespace {
constexpr float logoSpan = 3000;
}

LogoSchedule::LogoSchedule(int logoCount)
    : counted_(logoCount > 0 ? logoCount : 0), poses_(logoCount > 0 ? logoCount : 0) {
  for (int n = 0; n < logoCount; ++n)
    countdowns_.push_back(toIntSaturating(logoSpan * 0.85 * (n + 1) + logoSpan * 0.15));
  endMs_ = logoSpan * (logoCount > 0 ? logoCount - 1 : 0);
}

void LogoSchedule::advance(float frameMs) {
  elapsed_ += frameMs;
  newlyShown_ = false;
  for (std::size_t n = 0; n < countdowns_.size(); ++n) {
    countdowns_[n] = toIntSaturating(countdowns_[n] - frameMs);
    float t = countdowns_[n] / logoSpan;
    LogoPose& pose = poses_[n];
    pose = LogoPose();
    if (t < 0 || t > 1) continue;
    float a = std::fmod(t, 0.3f);
    pose.visible = true;
    if (t >= 0.85f) {
      pose.alpha = (0.15f - (t - 0.85f)) / 0.15f;
      pose.shake = a;
    } else if (t >= 0.15f) {
      pose.alpha = 1;
      if (t > 0.5f && !counted_[n]) {
        counted_[n] = true;
        shown_ = static_cast<int>(n) + 1;
        newlyShown_ = true;
      }
    } else {
      pose.shake = 1 - a;
      pose.alpha = t / 0.15f;
    }
  }
}
