/*
 * Checks the pure timing behind the banner and logo shows. bannerPoseAt maps elapsed milliseconds
 * and a duration to a pose, and LogoSchedule moves through its logos as it is advanced frame by
 * frame. No screen is involved; times are passed in directly.
 */
#include <gtest/gtest.h>

#include "ui/show_timing.h"

namespace {

TEST(BannerPhases, FourAndAHalfSecondBanner) {
  // For a 4500 ms banner, a ninth is 500 ms. The banner is hidden for the first ninth and shakes
  // in over two ninths. It then holds from 1500 to 3500 ms, with driftY growing as 8 × elapsed /
  // 4500 (about 2.67 at 1500) and dropping to 0 at 3500. After that it shakes out and is hidden
  // from 4000 ms.
  struct Case {
    float elapsed;
    bool visible;
    float shake, alpha, driftY;
  } cases[] = {
      {0, false, 0, 0, 0},
      {499, false, 0, 0, 0},
      {500, true, 1, 0, 0},
      {750, true, 0.5f, 0.5f, 0},  // first shake-in ninth
      {1000, true, 1, 0, 0},
      {1250, true, 0.5f, 0.5f, 0},  // second shake-in ninth
      {1500, true, 0, 1, 8 * 1500 / 4500.0f},
      {3499, true, 0, 1, 8 * 3499 / 4500.0f},
      {3500, true, 0, 1, 0},
      {3750, true, 0.5f, 0.5f, 0},  // shaking out
      {4000, false, 0, 0, 0},
      {4499, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    BannerPose pose = bannerPoseAt(c.elapsed, 4500);
    EXPECT_EQ(pose.visible, c.visible) << "at " << c.elapsed;
    EXPECT_NEAR(pose.shake, c.shake, 1e-3) << "at " << c.elapsed;
    EXPECT_NEAR(pose.alpha, c.alpha, 1e-3) << "at " << c.elapsed;
    EXPECT_NEAR(pose.driftY, c.driftY, 1e-3) << "at " << c.elapsed;
  }
  // A zero duration yields a pose that is not visible.
  EXPECT_FALSE(bannerPoseAt(100, 0).visible);
}

TEST(LogoTiming, ThreeLogosAppearAtZeroTwentyFiveFiftyAndFiftyOneHundred) {
  LogoSchedule schedule(3);
  float firstSeen[3] = {-1, -1, -1};
  int frames = 0;
  while (!schedule.finished() && frames < 10000) {
    schedule.advance(1);  // 1 ms frames pin the times exactly
    ++frames;
    for (int n = 0; n < 3; ++n)
      if (schedule.poses()[n].visible && firstSeen[n] < 0) firstSeen[n] = schedule.elapsed();
  }
  // 6000 one-millisecond frames means three logos take 6000 ms, each first seen 2550 ms after the
  // one before.
  EXPECT_EQ(frames, 6000);
  EXPECT_NEAR(firstSeen[0], 1, 1);
  EXPECT_NEAR(firstSeen[1], 2550, 1);
  EXPECT_NEAR(firstSeen[2], 5100, 1);
  EXPECT_TRUE(schedule.poses()[2].visible);  // the third is still showing at the end
  EXPECT_EQ(schedule.poses()[2].alpha, 1);
  EXPECT_EQ(schedule.shownCount(), 3);
}

TEST(LogoTiming, ShownCountRisesOncePerLogoAtFortyFiveHertz) {
  LogoSchedule schedule(3);
  int newly = 0;
  while (!schedule.finished()) {
    // Frames of 1000 / 45 ≈ 22.2 ms do not land on the logo start times, yet each logo must report
    // newlyShown on exactly one frame.
    schedule.advance(1000.0f / 45);
    if (schedule.newlyShown()) ++newly;
  }
  EXPECT_EQ(newly, 3);
  EXPECT_NEAR(schedule.elapsed(), 6000, 1000.0f / 45);
}

}  // namespace
