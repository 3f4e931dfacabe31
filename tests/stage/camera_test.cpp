/*
 * Tests the camera against an 800 by 600 view with the mouse at its centre. It covers following a
 * point clamped to the arena, shaking only at full speed, easing look-ahead toward the mouse, and
 * the on-screen and shudder checks.
 */
#include <gtest/gtest.h>

#include "shell/camera.h"

namespace {

CameraView screen(double timeRate = 1.0) {
  CameraView view;
  view.screenWidth = 800;
  view.screenHeight = 600;
  view.mouseX = 400;  // the mouse at the centre: no look-ahead
  view.mouseY = 300;
  view.timeRate = timeRate;
  return view;
}

TEST(Camera, FollowsAndClampsToTheArena) {
  // The followed point is clamped to stage size minus half the view: 1000 − 400 = 600 across and
  // 1500 − 300 = 1200 down. The shifts keep what was cut, so fx 1900 gives x = 400 − 600 = −200
  // and xshift 1300.
  struct Case {
    float fx, fy;
    float x, y;
    int xshift, yshift;
  } cases[] = {
      {0, 0, 400, 300, 0, 0},
      {1900, 0, -200, 300, 1300, 0},
      {-1900, 1700, 1000, -900, -1300, 500},
  };
  for (const Case& c : cases) {
    Camera camera;
    camera.stagewid = 1000;
    camera.stagehet = 1500;
    camera.update(c.fx, c.fy, screen());
    EXPECT_EQ(camera.rot, -90);
    EXPECT_FLOAT_EQ(camera.x, c.x) << c.fx;
    EXPECT_FLOAT_EQ(camera.y, c.y) << c.fy;
    EXPECT_EQ(camera.xshift, c.xshift) << c.fx;
    EXPECT_EQ(camera.yshift, c.yshift) << c.fy;
  }
}

TEST(Camera, ShakesOnlyAtFullSpeed) {
  Camera camera;
  camera.stagewid = camera.stagehet = 5000;
  camera.shake = 0.25f;
  camera.update(0, 0, screen());
  EXPECT_FLOAT_EQ(camera.y, 300 - 12) << "-4 x truncate(Sin(90) x 3)";
  // Each update takes one frame's 1000/45 ms divided by 200 off the shake.
  EXPECT_NEAR(camera.shake, 0.25 - (1000.0 / 45) / 200, 1e-6);

  Camera slow;
  slow.stagewid = slow.stagehet = 5000;
  slow.shake = 0.25f;
  slow.update(0, 0, screen(0.25));
  EXPECT_EQ(slow.shake, 0) << "a pending shake is cleared in slow motion";
  EXPECT_FLOAT_EQ(slow.y, 300);
}

TEST(Camera, LookAheadEasesTowardTheMouse) {
  Camera camera;
  CameraView view = screen();
  view.mouseX = 800;
  camera.setOffsetTarget(view.mouseX, view.mouseY, view);
  // A mouse 400 px right of centre gives 200, of which one frame moves (1000/45) / 1000, about
  // 4.44 px.
  EXPECT_NEAR(camera.xoffset, 200 * (1000.0 / 45) / 1000, 1e-4);
  EXPECT_EQ(camera.yoffset, 0);
}

TEST(Camera, OnscreenAndShudder) {
  Camera camera;
  camera.x = 100;
  CameraView view = screen();
  EXPECT_EQ(camera.onscreen(-120, 10, 30, 1, view), 1);
  EXPECT_EQ(camera.onscreen(-140, 10, 30, 1, view), 0);
  EXPECT_EQ(camera.onscreen(-140, 10, 30, 0, view), 0);
  EXPECT_EQ(camera.onscreen(-20, 10, 30, 0, view), 1);

  camera.shudder(0.5f, 300, 300, view);  // at the centre of the view
  EXPECT_FLOAT_EQ(camera.shake, 0.5f);
  camera.shudder(0.2f, 300, 300, view);
  EXPECT_FLOAT_EQ(camera.shake, 0.5f) << "never decreases";
  Camera far;
  // A shudder this far from the view adds no shake; one at the view's edge adds only part of it.
  far.shudder(1.0f, 100000, 0, view);
  EXPECT_EQ(far.shake, 0);
  Camera near;
  near.shudder(1.0f, 800, 300, view);
  EXPECT_GT(near.shake, 0);
  EXPECT_LT(near.shake, 1);
}

}  // namespace
