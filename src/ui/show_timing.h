#pragma once
// The timing of the two full-screen shows: the banner that announces events
// ("STAGE CLEAR") and the start-up logo screen. Kept apart from drawing so
// the phases can be checked frame by frame.

#include <vector>

// Where a banner's text is at elapsed time `elapsed` of `duration` ms: off
// screen, shaking in, resting while drifting down, shaking out, off again.
struct BannerPose {
  bool visible = false;
  float shake = 0;   // factor on the random shake offset (0..1)
  float alpha = 0;   // text opacity
  float driftY = 0;  // pixels below the rest position
};
BannerPose bannerPoseAt(float elapsed, float duration);

// One logo's place in the logo screen at one frame.
struct LogoPose {
  bool visible = false;
  float shake = 0;  // factor on the random offset of up to 100 px
  float alpha = 0;
};

// The logo screen's clock: one count-down per logo, the shown count (what
// the loading line reports) and the end time.
class LogoSchedule {
 public:
  explicit LogoSchedule(int logoCount);
  // Advances one frame of `frameMs` and poses every logo for it.
  void advance(float frameMs);
  bool finished() const { return elapsed_ >= endMs_; }
  int shownCount() const { return shown_; }
  // True when a logo counted as shown on the last frame.
  bool newlyShown() const { return newlyShown_; }
  float elapsed() const { return elapsed_; }
  const std::vector<LogoPose>& poses() const { return poses_; }

 private:
  std::vector<int> countdowns_;
  std::vector<bool> counted_;
  std::vector<LogoPose> poses_;
  float elapsed_ = 0;
  float endMs_ = 0;
  int shown_ = 0;
  bool newlyShown_ = false;
};
