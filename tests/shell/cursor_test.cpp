/*
 * Checks how the cursor turns mouse and joystick input into a position and button flags on an 800
 * x 600 headless screen. joystickStep is tested alone as a plain function. The fixture tests feed
 * events through mouseAt, mouseButton and the virtual joystick, run inputFrame, then read the
 * shared cursor from theCursor(). Cursor state carries over between frames, so one-frame flags
 * such as moved, click and released are checked on the frame right after their event.
 */
#include <gtest/gtest.h>

#include "support/headless_screen.h"

namespace {

using CursorInput = HeadlessScreen;

// Worked numbers: in battle, 0.5 gives x = 400 + 0.5² × 400 = 500 whatever the start. In menus it
// adds (4 × 0.5)² × 4 = 16 to 100. At full left the menu step (4 × 1)² × 4 = 64 is cut to 30,
// giving 70, while 0.25 on y gives (4 × 0.25)² × 4 = 4.
TEST(CursorJoystick, DeadZoneAbsoluteAndRelativeSteps) {
  struct Case {
    float jx, jy;
    int inGame;
    float expectedX, expectedY;
  } cases[] = {
      {0.03f, 0.03f, 1, 100, 100},  // within 0.05 of centre: unchanged
      {0.035f, -0.035f, 0, 100, 100},
      {0.5f, 0, 1, 400 + 0.25f * 400, 300},  // battle: square curve from the centre
      {-1, 1, 1, 0, 600},                    // full deflection reaches the edges
      {0.5f, 0, 0, 100 + 16, 100},           // menus: (4 * 0.5)^2 * 4 per frame
      {-1, 0.25f, 0, 100 - 30, 100 + 4},     // at most 30 px per frame
  };
  for (const Case& c : cases) {
    // Every case starts at 100, 100, so battle results show an absolute position and menu results
    // a step from it.
    float x = 100, y = 100;
    Cursor::joystickStep(x, y, c.jx, c.jy, c.inGame, 800, 600);
    EXPECT_FLOAT_EQ(x, c.expectedX) << c.jx << "," << c.jy << " inGame " << c.inGame;
    EXPECT_FLOAT_EQ(y, c.expectedY) << c.jx << "," << c.jy << " inGame " << c.inGame;
  }
}

TEST_F(CursorInput, FollowsTheMouseAndClampsToTheScreen) {
  mouseAt(120, 80);
  inputFrame();
  EXPECT_EQ(theCursor().x, 120);
  EXPECT_EQ(theCursor().y, 80);
  EXPECT_EQ(theCursor().moved, 1);
  inputFrame();
  // A second frame with the mouse where it was clears moved again.
  EXPECT_EQ(theCursor().moved, 0);
  // Clamping keeps x at the width itself, 800, not 799.
  mouseAt(950, -40);
  inputFrame();
  EXPECT_EQ(theCursor().x, 800);
  EXPECT_EQ(theCursor().y, 0);
}

TEST_F(CursorInput, JoystickMovesTheCursorInMenusAndIgnoresTheDeadZone) {
  ASSERT_TRUE(attachVirtualJoystick(2, 16));
  setVirtualJoystickButton(3, true);
  // Holding button 3 should switch aiming to the joystick within 20 frames; the loop stops as soon
  // as it has.
  for (int frame = 0; frame < 20 && aimMode() != aimModeJoystick; ++frame) inputFrame();
  ASSERT_EQ(aimMode(), aimModeJoystick);
  setVirtualJoystickButton(3, false);
  theCursor().move(400, 300);
  setVirtualJoystickAxis(0, 0.04f);
  inputFrame();
  EXPECT_EQ(theCursor().x, 400) << "resting inside the dead zone";
  setVirtualJoystickAxis(0, -1);
  // From 400 at 30 px a frame the edge is reached on the 14th frame; the remaining frames show it
  // stays clamped.
  for (int frame = 0; frame < 30; ++frame) inputFrame();
  EXPECT_EQ(theCursor().x, 0) << "30 px a frame, clamped at the edge";
  theCursor().joyoffsetx = 1;  // calibration brings the stick back to centre
  inputFrame();
  EXPECT_EQ(theCursor().x, 0);
}

TEST_F(CursorInput, ClickReleaseAndQuickClicksBetweenFrames) {
  mouseButton(1, true, 50, 50);
  inputFrame();
  EXPECT_EQ(theCursor().click, 1);
  EXPECT_EQ(theCursor().down, 1);
  inputFrame();
  EXPECT_EQ(theCursor().click, 0);
  EXPECT_EQ(theCursor().old_down, 1);
  mouseButton(1, false, 50, 50);
  inputFrame();
  EXPECT_EQ(theCursor().released, 1);
  EXPECT_EQ(theCursor().down, 0);

  // Pressed and let go between two frames: still a click in menus.
  mouseButton(1, true, 50, 50);
  mouseButton(1, false, 50, 50);
  // The argument picks the frame's kind: 0 runs it as a menu and 1 as battle.
  inputFrame(0);
  EXPECT_EQ(theCursor().click, 1);
  mouseButton(1, true, 50, 50);
  mouseButton(1, false, 50, 50);
  inputFrame(1);
  EXPECT_EQ(theCursor().click, 0) << "in battle only held buttons count";

  // Button 2 has its own click2 and released2 flags, apart from button 1's.
  mouseButton(2, true, 50, 50);
  inputFrame();
  EXPECT_EQ(theCursor().click2, 1);
  mouseButton(2, false, 50, 50);
  inputFrame();
  EXPECT_EQ(theCursor().released2, 1);
}

TEST_F(CursorInput, DoubleClicksWithinTheWindow) {
  // Starting from an initialised cursor keeps the first click from pairing with an earlier one.
  theCursor().init();
  auto clickOnce = [&] {
    mouseButton(1, true, 5, 5);
    inputFrame();
    int flag = theCursor().doubleclick;
    mouseButton(1, false, 5, 5);
    inputFrame();
    return flag;
  };
  EXPECT_EQ(clickOnce(), 0);
  EXPECT_EQ(clickOnce(), 1) << "second click 44 ms after the first";
  EXPECT_EQ(clickOnce(), 0) << "a third click starts afresh";
  // clickOnce spans two frames, so these six idle frames put the next press past the double-click
  // window.
  for (int frame = 0; frame < 6; ++frame) inputFrame();
  EXPECT_EQ(clickOnce(), 0) << "more than 100 ms later";
}

TEST_F(CursorInput, MoveToCentreAndInBattleTheSystemPointerFollows) {
  // Passing -1, -1 centres the cursor, and the system mouse is moved to the same place.
  theCursor().move(-1, -1);
  EXPECT_EQ(theCursor().x, 400);
  EXPECT_EQ(theCursor().y, 300);
  EXPECT_EQ(mouseX(), 400);
  EXPECT_EQ(mouseY(), 300);
}

}  // namespace
